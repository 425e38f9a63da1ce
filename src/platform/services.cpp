#include "platform/services.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <random>

namespace rd {

// ---------------------------------------------------------------- clock

DateTime Clock::now() const {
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

TextFiles::TextFiles(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::filesystem::path TextFiles::path_of(const std::string& name) const { return dir_ / name; }

std::optional<std::string> TextFiles::read_first_line(const std::string& name) const {
    std::ifstream in(path_of(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool TextFiles::exists(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path_of(name), ec);
}

bool TextFiles::write(const std::string& name, const std::string& content) {
    std::ofstream out(path_of(name), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << content;
    out.close();
    return !out.fail();
}

bool TextFiles::append(const std::string& name, const std::string& content) {
    std::ofstream out(path_of(name), std::ios::binary | std::ios::app);
    if (!out) return false;
    out << content;
    out.close();
    return !out.fail();
}

bool TextFiles::remove(const std::string& name) {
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

}  // namespace

bool TextFiles::replace(const std::string& name, const std::string& content) {
    const std::filesystem::path target = path_of(name);
    std::string temp = (dir_ / ("." + name + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    const bool written = write_all(fd, content) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; the file is already whole either way.
    const int dir_fd = ::open(dir_.empty() ? "." : dir_.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir_fd >= 0) {
        ::fsync(dir_fd);
        ::close(dir_fd);
    }
    return true;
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
    const Sound* s = find(name);
    if (!s) return false;
    sink_->play(*s, priority);
    return true;
}

}  // namespace rd
