/*
 * Runs the events of owned objects, tracks the current room and handles a modal number prompt.
 * Destroying an object just marks it: step, draw and press skip marked objects and sweep them out
 * at the end, so an event may destroy its own object while it runs. The prompt goes from open
 * through typing to accept or cancel, after which take_result hands the outcome over once.
 */
#include "platform/objects.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/canvas.h"
#include "platform/paint_reads.h"

namespace rd {

// ---------------------------------------------------------------- objects

namespace {

// Objects keep fractional positions; they draw and take presses at the nearest pixel.
int pixel_of(double v) { return static_cast<int>(std::lround(std::clamp(v, -1e9, 1e9))); }

}  // namespace

void Object::on_draw(Canvas& c) {
    if (!sprite.empty()) c.sprite_ext(sprite, frame, pixel_of(x), pixel_of(y), xscale, yscale, 0.0, 16777215, alpha);
}

void Object::advance_image() {
    if (image_speed == 0) return;
    // The frame may have been set from outside since the last step; follow it.
    if (static_cast<int>(std::floor(image_pos_)) != frame) image_pos_ = frame;
    image_pos_ += image_speed;
    frame = static_cast<int>(std::floor(image_pos_));
}

// Needs a non-null object. on_create runs once the object is in the list, so anything it spawns
// comes later in creation order. The reference survives growth of the vector because the object
// itself lives on the heap.
Object& ObjectWorld::add(std::unique_ptr<Object> o) {
    PaintReads::note_unrepeatable();
    Object& ref = *o;
    objects_.push_back(std::move(o));
    ref.on_create();
    return ref;
}

void ObjectWorld::step() {
    // Objects made during this step take their first step in the next frame.
    const size_t n = objects_.size();
    // Indexing stays valid when an event adds objects and the vector reallocates; iterators would
    // not.
    for (size_t i = 0; i < n; ++i) {
        Object& o = *objects_[i];
        for (int a = 0; a < static_cast<int>(o.alarm.size()) && !o.destroyed(); ++a) {
            if (o.alarm[a] > 0 && --o.alarm[a] == 0) {
                // Switched off before the handler runs, so that the handler can set the same alarm
                // again. An alarm set to 1 fires at its next countdown; one set to 0 never fires.
                o.alarm[a] = -1;
                o.on_alarm(a);
            }
        }
        if (o.destroyed()) continue;
        o.on_step();
        o.advance_image();
    }
    sweep();
}

void ObjectWorld::draw(Canvas& c) {
    draw_order_.clear();
    for (auto& o : objects_)
        if (!o->destroyed()) draw_order_.push_back(o.get());
    // Stability keeps creation order among equal depths, which press relies on when it picks the
    // topmost object.
    std::stable_sort(draw_order_.begin(), draw_order_.end(),
                     [](const Object* a, const Object* b) { return a->depth > b->depth; });
    // Checked again because an earlier on_draw may have destroyed an object later in the order.
    for (Object* o : draw_order_)
        if (!o->destroyed()) o->on_draw(c);
    sweep();
}

bool ObjectWorld::press(int px, int py) {
    // Topmost first: the reverse of the drawing order.
    Object* hit = nullptr;
    for (auto& p : objects_) {
        Object& o = *p;
        if (o.destroyed() || o.box_w <= 0 || o.box_h <= 0) continue;
        const int ox = pixel_of(o.x), oy = pixel_of(o.y);
        // The far edges are outside the box: at x 10 with box_w 5, pixels 10 to 14 take the press.
        if (px < ox || py < oy || px >= ox + o.box_w || py >= oy + o.box_h) continue;
        // With <=, the later object wins at equal depth, as it is the one drawn on top.
        if (!hit || o.depth <= hit->depth) hit = &o;
    }
    if (!hit) return false;
    hit->on_press(px, py);
    // hit may be freed here if the press destroyed it, so it must not be used afterwards.
    sweep();
    return true;
}

size_t ObjectWorld::count() const {
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                             [](const auto& o) { return !o->destroyed(); }));
}

void ObjectWorld::sweep() {
    std::erase_if(objects_, [](const auto& o) { return o->destroyed(); });
}

// ---------------------------------------------------------------- rooms

int Rooms::add(Room r) {
    rooms_.push_back(std::move(r));
    return static_cast<int>(rooms_.size()) - 1;
}

// An index out of range leaves the current room as it was, so next() in the last room returns
// false and stays there.
bool Rooms::go_to(int i) {
    if (i < 0 || i >= count()) return false;
    current_ = i;
    return true;
}

// ---------------------------------------------------------------- prompt

namespace {

constexpr size_t kPromptMaxChars = 11;  // "-2147483648" fits; longer numbers cannot be typed

struct PromptLook {
    int w, h;
    int face, light, shadow, dark, field, text;
};
// clang-format off
constexpr PromptLook kPrompt{
    .w = 220,      .h = 74,
    .face = 12632256, .light = 16777215, .shadow = 8421504, .dark = 0,
    .field = 16777215, .text = 0,
};
// clang-format on

}  // namespace

// Reopening drops an answer that was not yet taken.
void IntPrompt::open(std::string caption, std::string default_text) {
    caption_ = std::move(caption);
    text_ = std::move(default_text);
    open_ = true;
    done_ = false;
    result_.reset();
}

// The limit counts bytes and includes the default text. Other characters are dropped one by one,
// so typing "4-2" into an empty field leaves "42"; bytes of multibyte UTF-8 characters never match
// either test.
void IntPrompt::type(const std::string& utf8) {
    if (!open_) return;
    for (char ch : utf8) {
        if (text_.size() >= kPromptMaxChars) break;
        const bool digit = ch >= '0' && ch <= '9';
        const bool minus = ch == '-' && text_.empty();
        if (digit || minus) text_.push_back(ch);
    }
}

void IntPrompt::backspace() {
    if (open_ && !text_.empty()) text_.pop_back();
}

void IntPrompt::accept() {
    if (!open_) return;
    long v = 0;
    const char* first = text_.data();
    const char* last = first + text_.size();
    const auto [end, ec] = std::from_chars(first, last, v);
    // The whole text must parse: an empty field, a lone "-" or a default such as "12a" gives
    // nullopt, yet the prompt still closes as done.
    if (ec == std::errc{} && end == last)
        result_ = v;
    else
        result_.reset();
    open_ = false;
    done_ = true;
}

void IntPrompt::cancel() {
    if (!open_) return;
    result_.reset();
    open_ = false;
    done_ = true;
}

bool IntPrompt::take_result(std::optional<long>& out) {
    if (!done_) return false;
    done_ = false;
    out = result_;
    return true;
}

void IntPrompt::draw(Canvas& c) const {
    if (!open_) return;
    // Centred, with inclusive far corners, hence the - 1: on a canvas 480 wide, x is 130 and x2 is
    // 349.
    const int x = (c.width() - kPrompt.w) / 2, y = (c.height() - kPrompt.h) / 2;
    const int x2 = x + kPrompt.w - 1, y2 = y + kPrompt.h - 1;
    // The caller's alpha, alignment and font are saved here and put back at the end, so the prompt
    // leaves them unchanged for later drawing.
    const double old_alpha = c.alpha();
    const HAlign old_align = c.halign();
    const std::string old_font = c.font();
    c.set_alpha(1.0);
    c.set_halign(HAlign::Left);
    c.set_font("sans7");
    c.rect_colour(x, y, x2, y2, kPrompt.face);
    // outer light, outer dark shadow
    c.rect_colour(x, y, x2, y, kPrompt.light);
    c.rect_colour(x, y, x, y2, kPrompt.light);
    // Drawn after the light edges, so the dark lines take the shared bottom-left and top-right
    // corners.
    c.rect_colour(x, y2, x2, y2, kPrompt.dark);
    c.rect_colour(x2, y, x2, y2, kPrompt.dark);
    // inner shadow
    c.rect_colour(x + 1, y2 - 1, x2 - 1, y2 - 1, kPrompt.shadow);
    c.rect_colour(x2 - 1, y + 1, x2 - 1, y2 - 1, kPrompt.shadow);
    c.text_colour(x + 10, y + 10, caption_, kPrompt.text);
    // Sunken field: shadow above and left, light below and right.
    const int fx = x + 10, fy = y + 40, fx2 = x2 - 10, fy2 = fy + 20;
    c.rect_colour(fx, fy, fx2, fy2, kPrompt.field);
    c.rect_colour(fx, fy, fx2, fy, kPrompt.shadow);
    c.rect_colour(fx, fy, fx, fy2, kPrompt.shadow);
    c.rect_colour(fx + 1, fy + 1, fx2 - 1, fy + 1, kPrompt.dark);
    c.rect_colour(fx + 1, fy + 1, fx + 1, fy2 - 1, kPrompt.dark);
    c.rect_colour(fx, fy2, fx2, fy2, kPrompt.light);
    c.rect_colour(fx2, fy, fx2, fy2, kPrompt.light);
    c.text_colour(fx + 4, fy + 4, text_, kPrompt.text);
    // Caret after the text.
    const int cx = fx + 4 + c.text_width(text_) + 1;
    c.rect_colour(cx, fy + 4, cx, fy2 - 4, kPrompt.text);
    c.set_font(old_font);
    c.set_halign(old_align);
    c.set_alpha(old_alpha);
}

}  // namespace rd
