#include "platform/services.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iostream>
#include <random>
#include <system_error>

#include "platform/paint_reads.h"

namespace rd {

// ---------------------------------------------------------------- clock

DateTime Clock::now() const {
    const DateTime t = read_now();
    if (PaintReads* log = PaintReads::active()) log->read_time(t);
    return t;
}

DateTime Clock::read_now() const {
    if (fixed_) return *fixed_;
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return DateTime{.year = tm.tm_year + 1900,
                    .month = tm.tm_mon + 1,
                    .day = tm.tm_mday,
                    .hour = tm.tm_hour,
                    .minute = tm.tm_min,
                    .second = tm.tm_sec,
                    .weekday = tm.tm_wday};
}

DateTime make_date(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                             std::chrono::day{static_cast<unsigned>(day)}};
    const int wd = ymd.ok() ? static_cast<int>(weekday{sys_days{ymd}}.c_encoding()) : 0;
    return DateTime{.year = year,
                    .month = month,
                    .day = day,
                    .hour = hour,
                    .minute = minute,
                    .second = second,
                    .weekday = wd};
}

// ---------------------------------------------------------------- random

namespace {

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t unpredictable_seed() {
    std::random_device rd;
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}

}  // namespace

Random::Random() { reseed(unpredictable_seed()); }

Random::Random(uint64_t seed) : seed_seq_(seed), fixed_(true) { reseed(seed); }

void Random::reseed(uint64_t seed) {
    uint64_t x = seed;
    state_[0] = splitmix64(x);
    state_[1] = splitmix64(x);
    if (state_[0] == 0 && state_[1] == 0) state_[1] = 1;  // the all-zero state never leaves zero
}

void Random::randomize() {
    if (fixed_)
        reseed(splitmix64(seed_seq_));
    else
        reseed(unpredictable_seed());
}

// xoroshiro128**
uint64_t Random::next() {
    PaintReads::note_unrepeatable();
    const uint64_t s0 = state_[0];
    uint64_t s1 = state_[1];
    const uint64_t result = rotl(s0 * 5, 7) * 9;
    s1 ^= s0;
    state_[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state_[1] = rotl(s1, 37);
    return result;
}

double Random::uniform(double lo, double hi) {
    // 53 random bits over 2^53 - 1 steps, so both ends can come up.
    const double u = static_cast<double>(next() >> 11) / 9007199254740991.0;
    return lo + u * (hi - lo);
}

int Random::uniform_rounded(double lo, double hi) { return static_cast<int>(std::lround(uniform(lo, hi))); }

// ---------------------------------------------------------------- text files

TextFiles::TextFiles(std::filesystem::path dir) : dir_(std::move(dir)), errors_(&std::cerr) {}

std::filesystem::path TextFiles::path_of(const std::string& name) const { return dir_ / name; }

namespace {

// The first line of an open file, read no further than one byte past the
// longest line taken.
std::optional<std::string> first_line_of(int fd) {
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string text;
    char buf[1024];
    while (text.size() <= TextFiles::kMaxLineBytes && text.find('\n') == std::string::npos) {
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, TextFiles::kMaxLineBytes + 1 - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    const size_t end = std::min(text.find('\n'), text.size());
    if (end > TextFiles::kMaxLineBytes) return std::nullopt;
    text.resize(end);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

}  // namespace

std::optional<std::string> TextFiles::read_first_line(const std::string& name) const {
    PaintReads::note_unrepeatable();
    // Opened without waiting, so a FIFO of that name cannot hold the game up,
    // and checked on the open file, so what is read is what was checked.
    const int fd = ::open(path_of(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    auto line = first_line_of(fd);
    ::close(fd);
    return line;
}

bool TextFiles::exists(const std::string& name) const {
    PaintReads::note_unrepeatable();
    std::error_code ec;
    return std::filesystem::is_regular_file(path_of(name), ec);
}

bool TextFiles::write(const std::string& name, const std::string& content) {
    PaintReads::note_unrepeatable();
    std::ofstream out(path_of(name), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << content;
    out.close();
    return !out.fail();
}

bool TextFiles::append(const std::string& name, const std::string& content) {
    PaintReads::note_unrepeatable();
    std::ofstream out(path_of(name), std::ios::binary | std::ios::app);
    if (!out) return false;
    out << content;
    out.close();
    return !out.fail();
}

bool TextFiles::remove(const std::string& name) {
    PaintReads::note_unrepeatable();
    std::error_code ec;
    return std::filesystem::remove(path_of(name), ec);
}

namespace {

bool write_all(int fd, const std::string& content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Why the last system call failed, in words.
std::string last_error() { return std::generic_category().message(errno); }

// A replace writes ".NAME.XXXXXX" beside NAME, the X six letters or digits,
// and holds a lock on it from its creation to the rename. A file of that name
// that nobody holds is left by a writer that was killed; any other file, or
// one another running game is writing, is not ours to remove.
constexpr std::string_view kTempLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kTempLetterCount = 6;

std::string temp_prefix(const std::string& name) { return "." + name + "."; }

bool is_temporary_of(std::string_view entry, std::string_view prefix) {
    if (entry.size() != prefix.size() + kTempLetterCount || !entry.starts_with(prefix)) return false;
    return entry.substr(prefix.size()).find_first_not_of(kTempLetters) == std::string_view::npos;
}

// Whether `path` still names the file open as `fd`: a cleaner that took the
// file between its creation and our lock has removed it, and a writer that
// renamed it into place has given the name up.
bool still_named(int fd, const std::string& path) {
    struct stat open_file{}, named{};
    return ::fstat(fd, &open_file) == 0 && ::lstat(path.c_str(), &named) == 0 && open_file.st_dev == named.st_dev &&
           open_file.st_ino == named.st_ino;
}

void remove_stale_temporaries(const std::filesystem::path& dir, const std::string& name) {
    const std::string prefix = temp_prefix(name);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!is_temporary_of(it->path().filename().string(), prefix)) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        // Checked again once locked: a writer may have renamed the file into
        // place between our open and our lock, and its name is then not ours.
        struct stat st{};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            still_named(fd, it->path().string()))
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

// A new temporary for dir/name, open for writing and locked, its path in
// `temp`; -1 with errno set when none can be made. It is made with mode 0666,
// so the umask shapes it as it does any new file. On a file system without
// locks the temporary goes unlocked, and no clean-up there can take it either.
int create_temporary(const std::filesystem::path& dir, const std::string& name, std::string& temp) {
    constexpr int kAttempts = 16;
    std::random_device random;
    std::uniform_int_distribution<size_t> letter(0, kTempLetters.size() - 1);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string letters;
        for (size_t k = 0; k < kTempLetterCount; ++k) letters += kTempLetters[letter(random)];
        temp = (dir / (temp_prefix(name) + letters)).string();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        if (::flock(fd, LOCK_EX) != 0 || still_named(fd, temp)) return fd;
        ::close(fd);
    }
    return -1;
}

// The permissions of the file a replace takes the place of, so that who may
// read it stays as it was; none for a new file, or for a link, which is
// replaced by a file of its own and not followed.
std::optional<mode_t> permissions_to_keep(const std::filesystem::path& target) {
    struct stat st{};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return st.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
}

// Replaces dir/name with content through a temporary; the reason when it fails.
std::optional<std::string> replace_through_temporary(const std::filesystem::path& dir, const std::string& name,
                                                     const std::string& content) {
    const std::filesystem::path target = dir / name;
    remove_stale_temporaries(dir, name);
    std::string temp;
    const int fd = create_temporary(dir, name, temp);
    if (fd < 0) return last_error();
    std::optional<std::string> failure;
    const auto permissions = permissions_to_keep(target);
    if (permissions && ::fchmod(fd, *permissions) != 0) failure = last_error();
    if (!failure && (!write_all(fd, content) || ::fsync(fd) != 0)) failure = last_error();
    // Renamed while still open, so still locked: another game's clean-up
    // never takes a temporary between its last write and its rename.
    if (!failure && ::rename(temp.c_str(), target.c_str()) != 0) failure = last_error();
    if (failure) ::unlink(temp.c_str());
    if (::close(fd) != 0 && !failure) failure = last_error();
    if (failure) return failure;
    // Make the rename itself durable; the file is already whole either way.
    const int dir_fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir_fd >= 0) {
        ::fsync(dir_fd);
        ::close(dir_fd);
    }
    return std::nullopt;
}

}  // namespace

bool TextFiles::put_off(const std::string& name) const {
    const auto streak = failing_.find(name);
    return streak != failing_.end() && now_() < streak->second.next_try;
}

bool TextFiles::replace(const std::string& name, const std::string& content, std::string_view what) {
    PaintReads::note_unrepeatable();
    if (put_off(name)) return false;
    const SteadyTime now = now_();
    const auto streak = failing_.find(name);
    const auto failure = replace_through_temporary(dir_, name, content);
    if (!failure) {
        if (streak != failing_.end()) failing_.erase(streak);
        return true;
    }
    failed_a_save_ = true;
    if (streak == failing_.end()) {
        *errors_ << "retrodesk: cannot save " << what << ": " << *failure << "\n";
        failing_.emplace(name, Retry{.next_try = now + kFirstRetryWait, .wait = kFirstRetryWait});
        return false;
    }
    Retry& retry = streak->second;
    retry.wait = std::min(2 * retry.wait, kLongestRetryWait);
    retry.next_try = now + retry.wait;
    return false;
}

// ---------------------------------------------------------------- audio

Audio::Audio() : sink_(&recorder_) {}

Audio::Entry* Audio::entry(const std::string& name) {
    for (auto& e : sounds_)
        if (e.sound.name == name) return &e;
    return nullptr;
}

void Audio::add(Sound s) {
    Entry made{.sound = std::move(s), .make = nullptr};
    if (Entry* e = entry(made.sound.name)) *e = std::move(made);
    else sounds_.push_back(std::move(made));
}

void Audio::add(std::string name, SoundMaker make) {
    Entry later{.sound = {.name = std::move(name), .samples = {}}, .make = std::move(make)};
    if (Entry* e = entry(later.sound.name)) *e = std::move(later);
    else sounds_.push_back(std::move(later));
}

bool Audio::has(const std::string& name) const {
    return std::any_of(sounds_.begin(), sounds_.end(), [&](const Entry& e) { return e.sound.name == name; });
}

const Sound* Audio::find(const std::string& name) {
    Entry* e = entry(name);
    if (!e) return nullptr;
    if (e->make) {
        e->sound.samples = e->make();
        e->make = nullptr;
    }
    return &e->sound;
}

bool Audio::play(const std::string& name, int priority) {
    PaintReads::note_unrepeatable();
    const Entry* e = entry(name);
    const Sound* s = e && !sink_->hears() ? &e->sound : find(name);
    if (!s) return false;
    sink_->play(*s, priority);
    return true;
}

}  // namespace rd
