#pragma once
// The key-value preference store: integers by key, kept across launches.
//
// MemoryPreferences keeps them for the life of the process (tests, and the runtime's default).
// FilePreferences keeps them in a plain text file and never loses what was stored:
// - every setInt/deleteKey that changes something replaces the whole file atomically: the new
//   content goes to "<file>.tmp", which is flushed and synced, renamed over the file, and the
//   folder is synced; a crash or power cut at any moment leaves the old or the new file; the
//   new file keeps the old one's mode;
// - a file that is a symbolic link (or a chain of them) is read and written at its target: the
//   temporary file is made in the target's folder and renamed over the target, so the link
//   stays a link (one to a missing file makes the target at the first save);
// - a regular file with no write permission for its owner (0444) is read and never written,
//   said in one log line;
// - a regular file that cannot be read or parsed (an empty one, one over 64 KB too) is
//   reported in one log line, renamed aside to "<file>.bad" (".bad.1", ".bad.2", ... when that
//   name is taken; never deleted) and the store starts empty; if it cannot be moved aside, it
//   is left alone and nothing is written over it for the rest of the process;
// - anything else at that path (a folder, a device, a pipe, a loop of links) is not ours: it is
//   left alone, neither read nor moved nor written over, in one log line, and nothing is saved;
// - a failed write is reported in one log line; the value stays in memory.
//
// File format (UTF-8 text, one entry per line, "\n" line ends):
//   scoop-studio preferences 1        header, always the first line
//   StartPolicy=100                   key=value; value a decimal int; keys unique
//   end                               trailer, always the last line
// Keys are written percent-encoded: every byte outside [A-Za-z0-9._-] becomes %XX, so any key
// fits on one line. The trailer makes a cut-off file detectable: any file that does not end
// with "end\n" is treated as unreadable, as is any other line that breaks these rules.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class Log;

class Preferences {
public:
    virtual ~Preferences() = default;
    // The stored value, or `fallback` when the key is absent.
    virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
};

class MemoryPreferences : public Preferences {
public:
    int getInt(std::string_view key, int fallback = 0) const override;
    void setInt(std::string_view key, int value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;

protected:
    // True when the stored values changed.
    bool put(std::string_view key, int value);
    bool erase(std::string_view key);
    const std::map<std::string, int, std::less<>>& values() const { return values_; }
    void replaceAll(std::map<std::string, int, std::less<>> values) { values_ = std::move(values); }

private:
    std::map<std::string, int, std::less<>> values_;
};

class FilePreferences : public MemoryPreferences {
public:
    // Reads `file` now (a missing file is an empty store). Problems go to `log`, which must
    // outlive this store.
    FilePreferences(std::filesystem::path file, Log& log);

    void setInt(std::string_view key, int value) override;
    void deleteKey(std::string_view key) override;

    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    // Reads and parses the regular file; empty when it was read, else what is wrong with it.
    std::string readFile();
    void save();

    std::filesystem::path file_;
    std::filesystem::path target_;  // the file, or what its links point at: read and written
    Log& log_;
    bool writable_ = true;
    bool dirty_ = false;  // the last save failed: the file lags behind memory
    bool saveFailureTold_ = false;
};

namespace preferences {

// A file longer than this is damaged: the game keeps a handful of small integers.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// The text of a file holding `values` (see the format above).
std::string serialize(const std::map<std::string, int, std::less<>>& values);
// The values of a file's text; nullopt and a reason when it breaks the format.
std::optional<std::map<std::string, int, std::less<>>> parse(std::string_view text,
                                                             std::string* reason = nullptr);

// Replaces `target` with `content` as described above. False and a reason on failure; the
// target is then untouched. `crashAfterBytes` is for tests: the write stops after that many
// bytes of the temporary file, exactly as if the process died there (no rename, no cleanup).
bool replaceFileAtomically(const std::filesystem::path& target, std::string_view content,
                           std::string* reason = nullptr,
                           std::size_t crashAfterBytes = static_cast<std::size_t>(-1));

// The game's own file under the user's configuration folder: $XDG_CONFIG_HOME (when absolute)
// else ~/.config, then "scoop-studio/preferences.txt". Empty when neither can be found.
std::filesystem::path defaultFile();

}  // namespace preferences

}  // namespace rt
