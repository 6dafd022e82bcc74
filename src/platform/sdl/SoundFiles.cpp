/*
 * Stores finished sounds on disk and reads them back, trusting a file only if its header matches.
 * The constructor settles whether anything is kept at all: without a usable folder and a build id,
 * read() and write() do nothing. Both methods find the file through fileOf(), so they agree on its
 * path, and read() checks the header in the order write() lays it down: magic, build, byte count,
 * then raw samples. On Linux the build id comes from the notes of the loaded program itself;
 * elsewhere it is empty.
 */
#include "platform/sdl/SoundFiles.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <elf.h>
#include <link.h>
#endif

namespace rt::sdl {
namespace {

// First header line, compared whole by read(); changing it makes every file already written
// unreadable.
constexpr const char* kMagic = "scoop-studio sound";

// The value becomes part of a file name, so it must come out the same in every launch; std::hash
// gives no such promise.
std::uint32_t nameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (const unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
struct BuildSearch {
    std::uintptr_t inside;  // an address of this module's code
    std::string hex;
};

// Rounds up to a multiple of 4, as note names and descriptors are padded: 5 gives 8, 4 stays 4.
std::size_t align4(std::size_t n) {
    return (n + 3) & ~std::size_t{3};
}

// The build id note of the loaded object that holds `inside` (the game may be a library
// loaded by another program, as on a phone).
int findBuild(dl_phdr_info* info, std::size_t, void* data) {
    auto* search = static_cast<BuildSearch*>(data);
    bool ours = false;
    for (int i = 0; i < info->dlpi_phnum && !ours; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        const std::uintptr_t from = info->dlpi_addr + ph.p_vaddr;
        ours = ph.p_type == PT_LOAD && search->inside >= from && search->inside < from + ph.p_memsz;
    }
    // Zero lets dl_iterate_phdr go on to the next object; any other value ends the walk.
    if (!ours) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE) continue;
        const char* p = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
        const char* end = p + ph.p_memsz;
        while (static_cast<std::size_t>(end - p) >= sizeof(ElfW(Nhdr))) {
            ElfW(Nhdr) note;
            // Copied out rather than read through a cast pointer, so the alignment of p does not
            // matter.
            std::memcpy(&note, p, sizeof note);
            const char* name = p + sizeof note;
            const char* desc = name + align4(note.n_namesz);
            // The order matters: with desc past end the difference would be negative and turn into
            // a huge size.
            if (desc > end || static_cast<std::size_t>(end - desc) < note.n_descsz) break;
            // The name size of 4 counts the terminating null.
            if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 &&
                std::memcmp(name, "GNU", 4) == 0) {
                static const char* digits = "0123456789abcdef";
                for (std::size_t k = 0; k < note.n_descsz; ++k) {
                    const auto byte = static_cast<unsigned char>(desc[k]);
                    // High half first: byte 0xa3 adds "a3".
                    search->hex += digits[byte >> 4];
                    search->hex += digits[byte & 15];
                }
                return 1;
            }
            p = desc + align4(note.n_descsz);
        }
    }
    // The right object was found but has no build id; stopping here leaves hex empty.
    return 1;
}
#endif

}  // namespace

SoundFiles::SoundFiles(std::filesystem::path folder, DeviceFormat device, std::string build)
    : device_(device), build_(std::move(build)) {
    // Tests build_, since the parameter build has already been moved from.
    if (folder.empty() || build_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Set only on success, so enabled() stays false when the folder can't be made.
    if (!ec) folder_ = std::move(folder);
}

std::string SoundFiles::thisBuild() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    BuildSearch search{reinterpret_cast<std::uintptr_t>(&findBuild), {}};
    dl_iterate_phdr(&findBuild, &search);
    return search.hex;
#else
    return {};
#endif
}

// Names that differ only in replaced characters, such as "a b" and "a_b", are kept apart by the
// hash of the original name. The build is not in the path, so a new build overwrites the old file.
std::filesystem::path SoundFiles::fileOf(const std::string& name) const {
    std::string safe;
    for (const char c : name)
        safe +=
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    return folder_ / ("sound-" + safe + "-" + std::to_string(nameHash(name)) + "-" +
                      std::to_string(device_.rate) + "-" + std::to_string(device_.format) + "-" +
                      std::to_string(device_.channels) + ".pcm");
}

std::optional<std::vector<Uint8>> SoundFiles::read(const std::string& name) const {
    if (!enabled()) return std::nullopt;
    std::ifstream in(fileOf(name), std::ios::binary);
    std::string magic, build, count;
    if (!std::getline(in, magic) || magic != kMagic || !std::getline(in, build) ||
        build != build_ || !std::getline(in, count))
        return std::nullopt;
    constexpr std::size_t kMost = std::size_t{1} << 30;  // far more than any sound
    std::size_t bytes = 0;
    for (const char c : count) {
        // Checked before multiplying, so the count can't overflow even a 32-bit size: at most
        // 107374182 * 10 + 9.
        if (c < '0' || c > '9' || bytes > kMost / 10) return std::nullopt;
        bytes = bytes * 10 + static_cast<std::size_t>(c - '0');
    }
    if (count.empty() || bytes == 0) return std::nullopt;
    std::vector<Uint8> out(bytes);
    if (!in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(bytes)) ||
        in.peek() != std::char_traits<char>::eof())
        return std::nullopt;  // cut short, or more than the header says
    return out;
}

void SoundFiles::write(const std::string& name, const std::vector<Uint8>& bytes) const {
    if (!enabled() || bytes.empty()) return;
    const std::filesystem::path file = fileOf(name);
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << kMagic << '\n' << build_ << '\n' << bytes.size() << '\n';
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // A failed write, such as on a full disk, drops the side file and leaves any earlier sound
        // file as it was.
        if (!out) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(part, ec);
            return;
        }
    }
    std::error_code ec;
    // Runs after the block above has closed the stream; the rename replaces an older file of that
    // name.
    std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
}

}  // namespace rt::sdl
