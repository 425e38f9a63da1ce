// Object instances and rooms: small things with their own create, step, draw,
// alarm and press events, that can remove themselves. Each object keeps what it
// needs (a reference to the game, if any) itself; the world only runs them.
#pragma once
#include <array>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "platform/paint_reads.h"

namespace rd {

class Canvas;

class Object {
public:
    virtual ~Object() = default;
    virtual void on_create() {}
    virtual void on_step() {}
    // Draws the object's sprite (if any) at its position, scale and alpha.
    virtual void on_draw(Canvas& c);
    virtual void on_alarm(int /*index*/) {}
    // A left press at x, y (logical coordinates) that lies in the object's box.
    virtual void on_press(int /*x*/, int /*y*/) {}

    void destroy() {
        PaintReads::note_unrepeatable();
        destroyed_ = true;
    }
    bool destroyed() const { return destroyed_; }

    // Picture and placement, used by objects that show a sprite.
    std::string sprite;
    int frame = 0;
    double x = 0, y = 0;
    double alpha = 1.0, xscale = 1.0, yscale = 1.0;
    double image_speed = 0;
    int depth = 0;                    // larger draws earlier
    int box_w = 0, box_h = 0;         // press box from x, y; 0 = no presses
    std::array<int, 4> alarm{-1, -1, -1, -1};  // frames left; -1 off

private:
    friend class ObjectWorld;
    void advance_image();  // frame += image_speed, kept fractional between steps
    bool destroyed_ = false;
    double image_pos_ = 0;
};

class ObjectWorld {
public:
    // Adds and creates the object; returns it for the caller's convenience.
    Object& add(std::unique_ptr<Object> o);
    template <class T, class... A>
    T& spawn(A&&... args) {
        auto p = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *p;
        add(std::move(p));
        return ref;
    }
    void step();                    // alarms count down and fire, then step events
    void draw(Canvas& c);           // by depth, then creation order
    bool press(int x, int y);       // topmost object whose box holds x, y; true if one took it
    void clear() {
        PaintReads::note_unrepeatable();
        objects_.clear();
    }
    size_t count() const;
    template <class T>
    size_t count_of() const {
        size_t n = 0;
        for (auto& o : objects_)
            if (!o->destroyed() && dynamic_cast<const T*>(o.get())) ++n;
        return n;
    }
    template <class T>
    T* first_of() {
        for (auto& o : objects_)
            if (!o->destroyed())
                if (auto* t = dynamic_cast<T*>(o.get())) return t;
        return nullptr;
    }

private:
    void sweep();
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> draw_order_;  // reused each frame
};

struct View {
    int x = 0, y = 0, w = 480, h = 420;
    bool enabled = false;
};

struct Room {
    std::string name;
    int width = 480, height = 420;
    View view;
};

class Rooms {
public:
    int add(Room r);
    Room& current() { return rooms_.at(current_); }
    Room& at(int i) { return rooms_.at(i); }
    int index() const { return current_; }
    int count() const { return static_cast<int>(rooms_.size()); }
    bool go_to(int i);
    bool next() { return go_to(current_ + 1); }

private:
    std::vector<Room> rooms_;
    int current_ = 0;
};

// A modal prompt for a whole number, drawn by the game over everything. While it
// is open it takes all input. finished() reports the answer once.
class IntPrompt {
public:
    void open(std::string caption, std::string default_text);
    bool is_open() const { return open_; }
    // Digits and a leading minus are typed; Backspace deletes; Enter accepts;
    // Escape cancels.
    void type(const std::string& utf8);
    void backspace();
    void accept();
    void cancel();
    void draw(Canvas& c) const;
    // After Enter or Escape: true once, with the number (nullopt when cancelled
    // or not a number).
    bool take_result(std::optional<long>& out);
    const std::string& text() const { return text_; }

private:
    bool open_ = false;
    bool done_ = false;
    std::optional<long> result_;
    std::string caption_, text_;
};

}  // namespace rd
