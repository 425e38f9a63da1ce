// The machine services the game uses besides drawing: the clock, random numbers,
// text files in the working directory and sound output. Each has a headless form
// for tests (fixed clock, fixed seed, a scratch directory, a recording sink).
#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rd {

struct DateTime {
    int year = 1995, month = 8, day = 24;  // month 1..12
    int hour = 12, minute = 0, second = 0;
    int weekday = 4;                       // 0 Sunday .. 6 Saturday
    bool operator==(const DateTime&) const = default;
};

class Clock {
public:
    DateTime now() const;                 // local time, or the fixed time
    void set_fixed(const DateTime& t) { fixed_ = t; }
    void clear_fixed() { fixed_.reset(); }
    bool is_fixed() const { return fixed_.has_value(); }

private:
    DateTime read_now() const;
    std::optional<DateTime> fixed_;
};

DateTime make_date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

class Random {
public:
    Random();                                 // seeded from an unpredictable source
    explicit Random(uint64_t seed);           // fixed seed
    double uniform(double lo, double hi);     // uniform real in [lo, hi]
    int uniform_rounded(double lo, double hi);  // uniform real rounded to nearest whole
    void reseed(uint64_t seed);
    // A fresh seed: unpredictable, or the next of a fixed sequence when the
    // generator was given a fixed seed (so tests stay repeatable).
    void randomize();
    bool fixed() const { return fixed_; }

private:
    uint64_t next();
    uint64_t state_[2]{};
    uint64_t seed_seq_ = 0;
    bool fixed_ = false;
};

using SteadyTime = std::chrono::steady_clock::time_point;

class TextFiles {
public:
    explicit TextFiles(std::filesystem::path dir = ".");
    const std::filesystem::path& dir() const { return dir_; }
    void set_dir(std::filesystem::path dir) { dir_ = std::move(dir); }
    // Where failures are told: standard error unless a test wants to read them.
    void set_errors(std::ostream& errors) { errors_ = &errors; }
    // The time a failing save waits by: the steady clock unless a test keeps its own.
    void set_clock(std::function<SteadyTime()> now) { now_ = std::move(now); }
    // A save that failed is tried again no sooner than this, and each failure
    // after it doubles the wait up to the longest: a disk that keeps failing
    // costs the frames nothing, and one that comes back is saved again soon.
    static constexpr std::chrono::milliseconds kFirstRetryWait{1000};
    static constexpr std::chrono::milliseconds kLongestRetryWait{30000};
    // The longest first line read_first_line takes: a few kilobytes, far more
    // than any file the game writes, and a bound on what a stray file costs.
    static constexpr size_t kMaxLineBytes = 8192;
    // The first line without its line end. None for a missing file, for
    // anything but a regular file (a FIFO or a device of that name is never
    // waited on), and for a first line longer than kMaxLineBytes.
    std::optional<std::string> read_first_line(const std::string& name) const;
    bool exists(const std::string& name) const;
    bool write(const std::string& name, const std::string& content);    // create or truncate
    bool append(const std::string& name, const std::string& content);
    bool remove(const std::string& name);
    // Writes to a temporary file and renames it over the old one: a failure
    // anywhere leaves the old file whole. The new file keeps the old one's
    // permissions, or has what the umask gives when there was none (or only a
    // link of that name, which is replaced, never followed). Temporaries left
    // by a writer that was killed are removed first. A failure is told on the
    // error stream as "retrodesk: cannot save WHAT: REASON", once for each
    // streak of failures of that file: a write retried every frame says it
    // once, and one that fails again after a success says it again. While a
    // streak lasts, a replace asked for before its wait is over is not tried
    // and returns false.
    bool replace(const std::string& name, const std::string& content, std::string_view what);
    // Whether a replace of `name` asked for now would be put off: one failed
    // and its wait is not over. A caller may then spare the work of making
    // the content.
    bool put_off(const std::string& name) const;
    // Whether any replace failed since these files were made: what the player
    // changed may then not all be saved.
    bool failed_a_save() const { return failed_a_save_; }

private:
    std::filesystem::path path_of(const std::string& name) const;
    std::filesystem::path dir_;
    std::ostream* errors_;
    std::function<SteadyTime()> now_ = [] { return std::chrono::steady_clock::now(); };
    // A file whose last replace failed: when it is tried again, and the wait before that.
    struct Retry {
        SteadyTime next_try;
        std::chrono::milliseconds wait;
    };
    std::map<std::string, Retry, std::less<>> failing_;
    bool failed_a_save_ = false;
};

// 16-bit mono PCM at 22050 Hz.
struct Sound {
    std::string name;
    std::vector<int16_t> samples;
};
constexpr int kSampleRate = 22050;

class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void play(const Sound& s, int priority) = 0;
    // A sink that only notes what played is handed sounds not made yet (their
    // samples empty): nothing is synthesised for it.
    virtual bool hears() const { return true; }
};

// Records what played; the sink of tests and of the headless runner. It keeps
// the last kKept sounds (oldest first) and counts them all, so a run of any
// length records in fixed space.
class RecordingSink : public AudioSink {
public:
    static constexpr size_t kKept = 256;
    void play(const Sound& s, int priority) override {
        if (played.size() == kKept) played.pop_front();
        played.push_back({s.name, priority});
        ++count;
    }
    bool hears() const override { return false; }
    struct Played { std::string name; int priority; };
    std::deque<Played> played;
    long count = 0;  // every sound played, kept or not
};

// Makes a sound's samples (synthesises them).
using SoundMaker = std::function<std::vector<int16_t>()>;

class Audio {
public:
    Audio();
    Audio(const Audio&) = delete;  // the default sink is a member: a copy would point into the original
    Audio& operator=(const Audio&) = delete;
    void set_sink(AudioSink* sink) { sink_ = sink ? sink : &recorder_; }
    void add(Sound s);
    // A sound made the first time it is wanted and kept from then on, so a run
    // that plays nothing makes nothing.
    void add(std::string name, SoundMaker make);
    bool has(const std::string& name) const;
    const Sound* find(const std::string& name);          // made now if it was not yet
    bool play(const std::string& name, int priority);   // false for an unknown sound
    RecordingSink& recorder() { return recorder_; }     // default sink

private:
    struct Entry {
        Sound sound;
        SoundMaker make;  // empty once made
    };
    Entry* entry(const std::string& name);
    std::vector<Entry> sounds_;
    RecordingSink recorder_;
    AudioSink* sink_;
};

}  // namespace rd
