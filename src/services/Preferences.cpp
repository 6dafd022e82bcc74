#include "services/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/Log.h"
#include "services/XdgFolders.h"

#ifdef __EMSCRIPTEN__
// Written into the page's script when it is built: the page allows no eval.
EM_JS(void, scoop_store_files, (), {
    if (Module.storeFiles) Module.storeFiles();
});
#endif

namespace rt {

// ---- in memory ----

int MemoryPreferences::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void MemoryPreferences::setInt(std::string_view key, int value) {
    put(key, value);
}
bool MemoryPreferences::hasKey(std::string_view key) const {
    return values_.contains(key);
}
void MemoryPreferences::deleteKey(std::string_view key) {
    erase(key);
}

bool MemoryPreferences::put(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (it->second == value) return false;
        it->second = value;
        return true;
    }
    values_.emplace(std::string(key), value);
    return true;
}

bool MemoryPreferences::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    return true;
}

// ---- the file format ----

namespace preferences {
namespace {

constexpr std::string_view kHeader = "scoop-studio preferences 1";
constexpr std::string_view kTrailer = "end";

bool plainKeyByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

std::string encodeKey(std::string_view key) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : key) {
        if (plainKeyByte(c)) {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> decodeKey(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (plainKeyByte(c)) {
            out += c;
            continue;
        }
        if (c != '%' || i + 2 >= text.size()) return std::nullopt;
        const int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

void setReason(std::string* reason, std::string text) {
    if (reason) *reason = std::move(text);
}

std::string errnoText(int error) {
    return std::strerror(error);
}

}  // namespace

std::string serialize(const std::map<std::string, int, std::less<>>& values) {
    std::string out;
    out += kHeader;
    out += '\n';
    for (const auto& [key, value] : values) {
        out += encodeKey(key);
        out += '=';
        out += std::to_string(value);
        out += '\n';
    }
    out += kTrailer;
    out += '\n';
    return out;
}

namespace {

// One "key=value" line into `values`: null when it was good, else what is wrong with it.
const char* readEntry(std::string_view line, std::map<std::string, int, std::less<>>& values) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return "no '=' in the entry";
    const auto key = decodeKey(line.substr(0, eq));
    if (!key) return "bad key";
    const std::string_view number = line.substr(eq + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        return "the value is not an integer";
    if (!values.emplace(*key, value).second) return "the key appears twice";
    return nullptr;
}

// The first `limit` bytes of `content` into `fd`: nothing when they all went, else the errno
// of the write that failed.
std::optional<int> writeAll(int fd, std::string_view content, std::size_t limit) {
    std::size_t written = 0;
    while (written < limit) {
        const ssize_t n = ::write(fd, content.data() + written, limit - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return errno;
        written += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

// The rename of a file is durable only once its folder is synced.
void syncFolderOf(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

std::optional<std::map<std::string, int, std::less<>>> parse(std::string_view text,
                                                             std::string* reason) {
    std::map<std::string, int, std::less<>> values;
    if (text.empty()) {
        setReason(reason, "the file is empty");
        return std::nullopt;
    }
    if (text.back() != '\n') {
        setReason(reason, "it does not end with a complete line");
        return std::nullopt;
    }
    std::size_t lineNo = 0;
    bool ended = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t eol = text.find('\n', at);
        const std::string_view line = text.substr(at, eol - at);
        at = eol + 1;
        ++lineNo;
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        if (ended) {
            setReason(reason, where + "text after the end line");
            return std::nullopt;
        }
        if (lineNo == 1) {
            if (line != kHeader) {
                setReason(reason, where + "not a preference file header");
                return std::nullopt;
            }
            continue;
        }
        if (line == kTrailer) {
            ended = true;
            continue;
        }
        if (const char* problem = readEntry(line, values)) {
            setReason(reason, where + problem);
            return std::nullopt;
        }
    }
    if (!ended) {
        setReason(reason, "the end line is missing (the file was cut off)");
        return std::nullopt;
    }
    return values;
}

bool replaceFileAtomically(const std::filesystem::path& target, std::string_view content,
                           std::string* reason, std::size_t crashAfterBytes) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        setReason(reason, "cannot create " + temp.string() + ": " + errnoText(errno));
        return false;
    }
    // The new file keeps the mode of the one it replaces (a file kept private stays so).
    struct stat before {};
    if (::stat(target.c_str(), &before) == 0 && S_ISREG(before.st_mode))
        ::fchmod(fd, before.st_mode & 07777);
    const std::size_t limit = std::min(content.size(), crashAfterBytes);
    if (const std::optional<int> error = writeAll(fd, content, limit)) {
        ::close(fd);
        ::unlink(temp.c_str());
        setReason(reason, "cannot write " + temp.string() + ": " + errnoText(*error));
        return false;
    }
    if (limit < content.size()) {
        // A simulated crash: the process "dies" here, leaving the partial temporary file.
        ::close(fd);
        setReason(reason, "interrupted");
        return false;
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        setReason(reason, "cannot sync " + temp.string() + ": " + errnoText(error));
        return false;
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        setReason(reason, "cannot close " + temp.string() + ": " + errnoText(error));
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        setReason(reason, "cannot rename " + temp.string() + ": " + errnoText(error));
        return false;
    }
    syncFolderOf(target);
#ifdef __EMSCRIPTEN__
    // In a web page the file lives in memory until the page has copied it into the
    // browser's storage (packaging/web/shell.html).
    scoop_store_files();
#endif
    return true;
}

std::filesystem::path defaultFile() {
    const std::filesystem::path base = xdg::configHome();
    if (base.empty()) return {};
    return base / "scoop-studio" / "preferences.txt";
}

}  // namespace preferences

// ---- in a file ----

FilePreferences::FilePreferences(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log) {
    load();
}

namespace {

// Where the file's content really lives: the file itself, or what its link (or chain of links)
// points at. People keep their configuration files as links into a folder of their own; a save
// must reach the target, not replace the link with a plain file.
std::filesystem::path followLinks(std::filesystem::path path) {
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
        const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
        if (ec) return path;
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    return path;  // a loop of links: status() tells so
}

}  // namespace

void FilePreferences::load() {
    target_ = followLinks(file_);
    std::error_code ec;
    const auto status = std::filesystem::status(target_, ec);
    if (status.type() == std::filesystem::file_type::not_found) return;  // a first launch

    // What is not a regular file is nothing of ours: it is neither read, nor moved, nor
    // written over. A folder holds someone's files; replacing a device node with a file would
    // break the system.
    auto leaveAlone = [this](const std::string& what) {
        writable_ = false;
        log_.info("preferences: " + file_.string() + " " + what +
                  "; it is left alone and nothing is saved in this run");
    };
    if (ec) return leaveAlone("cannot be looked at (" + ec.message() + ")");
    if (std::filesystem::is_directory(status)) return leaveAlone("is a folder, not a file");
    if (!std::filesystem::is_regular_file(status)) return leaveAlone("is not a regular file");

    // A file its owner made read-only is read and never written: the mark is theirs to lift.
    const bool readOnly = (status.permissions() & std::filesystem::perms::owner_write) ==
                          std::filesystem::perms::none;
    const std::string problem = readFile();
    if (readOnly) {
        writable_ = false;
        log_.info("preferences: " + file_.string() + " is read-only" +
                  (problem.empty() ? std::string() : ": " + problem + "; starting empty") +
                  "; it is left as it is and nothing is saved in this run");
        return;
    }
    if (problem.empty()) return;

    // Keep the damaged file for whoever wants to look at it, under a name not yet taken, in
    // its own folder (the link, if any, stays and points at the new file after a save).
    std::filesystem::path aside;
    for (int n = 0; n < 1000 && aside.empty(); ++n) {
        std::filesystem::path candidate = target_;
        candidate += n == 0 ? std::string(".bad") : ".bad." + std::to_string(n);
        std::error_code unused;
        if (std::filesystem::symlink_status(candidate, unused).type() ==
            std::filesystem::file_type::not_found)
            aside = candidate;
    }
    std::error_code moved;
    if (!aside.empty()) std::filesystem::rename(target_, aside, moved);
    if (aside.empty() || moved) {
        writable_ = false;
        log_.info("preferences: " + file_.string() + ": " + problem +
                  "; it could not be moved aside (" +
                  (moved ? moved.message() : std::string("no free name")) +
                  "), so it is left as it is and nothing is saved in this run; starting empty");
        return;
    }
    log_.info("preferences: " + file_.string() + ": " + problem + "; moved it to " +
              aside.string() + " and starting empty");
}

std::string FilePreferences::readFile() {
    // Read at most one byte past the limit: a file that big is damaged, however well formed.
    std::ifstream in(target_, std::ios::binary);
    if (!in) return std::string("cannot read it (") + std::strerror(errno) + ")";
    std::string text(preferences::kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return std::string("cannot read it (") + std::strerror(errno) + ")";
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > preferences::kMaxFileBytes)
        return "cannot parse it (larger than " + std::to_string(preferences::kMaxFileBytes / 1024) +
               " KB)";
    std::string reason;
    if (auto values = preferences::parse(text, &reason)) {
        replaceAll(std::move(*values));
        return {};
    }
    return "cannot parse it (" + reason + ")";
}

void FilePreferences::setInt(std::string_view key, int value) {
    if (put(key, value) || dirty_) save();
}

void FilePreferences::deleteKey(std::string_view key) {
    if (erase(key) || dirty_) save();
}

void FilePreferences::save() {
    if (!writable_) return;
    std::string reason;
    // A missing folder is made first; when it cannot be, that is the reason to tell (the
    // write that follows would only say the file's name does not exist).
    std::error_code ec;
    const std::filesystem::path folder = target_.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        ec.clear();
        std::filesystem::create_directories(folder, ec);
        if (ec) reason = "its folder " + folder.string() + " could not be made: " + ec.message();
    }
    if (reason.empty() &&
        preferences::replaceFileAtomically(target_, preferences::serialize(values()), &reason)) {
        dirty_ = false;
        return;
    }
    dirty_ = true;
    // Said once: a child keeps playing, and the log is not flooded at every change.
    if (saveFailureTold_) return;
    saveFailureTold_ = true;
    log_.info("preferences: could not save " + file_.string() + " (" + reason +
              "); changes are kept until the game closes");
}

}  // namespace rt
