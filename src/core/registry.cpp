/*
 * Gives text access by name to the game's state. A table built by macros pairs each field's name
 * with functions that read, write and check it, and recursive templates walk the indices down to a
 * single value. A lookup parses the name into base and indices, finds the base in the tables, then
 * hands the indices to the entry. Reads replace the running edition's secret values with stars.
 * Writes go through an entry's own write function, reached through the table core_state_names
 * returns.
 */
#include "core/registry.h"
#include <algorithm>
#include <charconv>
#include <type_traits>
#include <vector>
#include "core/game.h"
#include "core/text_helpers.h"

namespace rd {

namespace {

using Text = std::optional<std::string>;

// The state's arrays; a text is a single value, not an array of characters.
template <class T>
concept Indexable = !std::is_same_v<T, std::string> && requires(const T& t) {
    // Only the outer level is tested here. A two-dimensional field passes, and its rows pass again
    // when the templates below recurse into them.
    t[0];
    t.size();
};

// These overloads must stay above read_at: for int, double and std::string the template finds only
// the ones declared before it. A field whose type matches no overload does not compile.
Text show(int n) { return std::to_string(n); }
// Uses peek(), as PaintingRepeat does when it compares states, rather than the plain read the
// drawing code makes.
Text show(const Watched& n) { return std::to_string(n.peek()); }
Text show(double n) { return number_text(n); }
Text show(const std::string& s) { return s; }
Text show(const Value& v) { return v.is_num() ? number_text(v.num()) : v.str(); }

// Uses up one index per array level, and the count must match the depth exactly. For a 3 by 4
// field, [1,2] goes to row 1 with {2} left, then to element 2 with nothing left, which is shown.
template <class T>
Text read_at(const T& field, std::span<const int> idx) {
    if constexpr (Indexable<T>) {
        // The empty test must come before idx[0] is touched. The size is cast to int so that a
        // negative index is compared as negative, not as a huge unsigned number.
        if (idx.empty() || idx[0] < 0 || idx[0] >= static_cast<int>(field.size())) return std::nullopt;
        return read_at(field[idx[0]], idx.subspan(1));
    } else {
        // Indices left over at a single value mean the name asked for more levels than the field
        // has, so nothing is read.
        if (!idx.empty()) return std::nullopt;
        return show(field);
    }
}

// Walks the indices as read_at does and says where they stop fitting.
template <class T>
std::string index_problem(const T& field, std::span<const int> idx, bool first = true) {
    // The tests must stay in step with read_at and write_at, or a name could be reported as
    // fitting and still fail to read. The first flag is true only at the outermost level and picks
    // the wording.
    if constexpr (Indexable<T>) {
        const int n = static_cast<int>(field.size());
        const std::string range = "0 to " + std::to_string(n - 1);
        // For a field of 10 elements this gives "needs an index from 0 to 9", or "needs one more
        // index, from 0 to 9" when an outer index was already used.
        if (idx.empty()) return (first ? "needs an index from " : "needs one more index, from ") + range;
        if (idx[0] < 0 || idx[0] >= n) return "has index " + std::to_string(idx[0]) + ", outside " + range;
        return index_problem(field[idx[0]], idx.subspan(1), false);
    } else {
        if (!idx.empty()) return first ? "takes no index" : "has more indices than it takes";
        // The empty text means the indices fit; check_state_name relies on that.
        return "";
    }
}

// Accepts a text only if the whole of it is a number: "12" and "1e3" pass, while "12px", " 12",
// "+12" and the empty text give nullopt.
std::optional<double> number_of(std::string_view s) {
    double n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // from_chars stops without an error at the first character it cannot use, so the end position
    // has to be compared as well.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return n;
}

// A fraction is cut off toward zero, so "2.9" stores 2 and "-2.9" stores -2. Text that is not a
// number leaves the field as it was and returns false. Like the show overloads, the take overloads
// must stand above the template that calls them.
bool take(int& field, std::string_view s) {
    const auto n = number_of(s);
    if (n) field = static_cast<int>(*n);
    return n.has_value();
}
// Goes by the same rules as the int overload, but assigns through Watched.
bool take(Watched& field, std::string_view s) {
    const auto n = number_of(s);
    if (n) field = static_cast<int>(*n);
    return n.has_value();
}
bool take(double& field, std::string_view s) {
    const auto n = number_of(s);
    if (n) field = *n;
    return n.has_value();
}
// Cannot fail: any text is stored as it is, the empty one included.
bool take(std::string& field, std::string_view s) {
    field = std::string(s);
    return true;
}
// A number is tried first, so the text decides the kind of value stored: "007" becomes the number
// 7, while "7a" stays text. Text that reads as a number therefore cannot be stored as text this
// way.
bool take(Value& field, std::string_view s) {
    if (const auto n = number_of(s)) field.set(*n);
    else field.set(std::string(s));
    return true;
}

// Follows the same path as read_at, by reference, so the assignment lands in the state itself. It
// changes existing elements only and does not grow an array; false means that the indices did not
// fit or the text did not suit the field, and nothing was changed.
template <class T>
bool write_at(T& field, std::span<const int> idx, std::string_view s) {
    if constexpr (Indexable<T>) {
        if (idx.empty() || idx[0] < 0 || idx[0] >= static_cast<int>(field.size())) return false;
        return write_at(field[idx[0]], idx.subspan(1), s);
    } else {
        if (!idx.empty()) return false;
        return take(field, s);
    }
}

// clang-format off
#define RD_FIELD(f)  StateName{.name = #f,          .read = [](const Game& g, std::span<const int> i) { return read_at(g.f, i); }, \
                                                     .write = [](Game& g, std::span<const int> i, std::string_view s) { return write_at(g.f, i, s); }, \
                                                     .check = [](const Game& g, std::span<const int> i) { return index_problem(g.f, i); }},
#define RD_GLOBAL(f) StateName{.name = "global." #f, .read = [](const Game& g, std::span<const int> i) { return read_at(g.global.f, i); }, \
                                                     .write = [](Game& g, std::span<const int> i, std::string_view s) { return write_at(g.global.f, i, s); }, \
                                                     .check = [](const Game& g, std::span<const int> i) { return index_problem(g.global.f, i); }},

// The names are the fields' own spellings turned into text by the macros, so renaming a field also
// changes the name it is looked up by. An entry's functions are instantiated for its field's type,
// so a field can change its type or dimensions without an edit here, as long as show and take
// cover its elements.
constexpr StateName kCoreNames[] = {
    // EditionPhase
    RD_FIELD(ops) RD_GLOBAL(ops) RD_GLOBAL(level) RD_GLOBAL(_fileloader) RD_GLOBAL(_fileloader2)
    RD_GLOBAL(_fileloader3) RD_GLOBAL(_bios_time) RD_GLOBAL(_bios_paused)
    RD_FIELD(multipurposes) RD_FIELD(multipurposes2) RD_FIELD(multipurposes3)
    // PointerState
    RD_GLOBAL(_posX) RD_GLOBAL(_posY) RD_GLOBAL(_busy) RD_FIELD(clked)
    // TextEntryState
    RD_FIELD(inp) RD_FIELD(_gif) RD_FIELD(curdetect) RD_GLOBAL(_writingin)
    RD_FIELD(tabIndex) RD_FIELD(tabChoise) RD_FIELD(tabLimit) RD_FIELD(tabDefault)
    // FocusAndClickState
    RD_FIELD(JXPWactive) RD_FIELD(JXPWprevious) RD_FIELD(J31MOV) RD_FIELD(pdright) RD_FIELD(pddown)
    RD_FIELD(JXPIGNORE) RD_FIELD(JXPIGNORE2) RD_FIELD(tick) RD_FIELD(JXPClicktskb) RD_FIELD(JXPClicknavb)
    RD_FIELD(JXPClicknavb2) RD_FIELD(JXPDESKSEL) RD_FIELD(JXPSELECTED) RD_FIELD(workingdeg)
    // MenuState
    RD_FIELD(JXPOPENMENU) RD_FIELD(JXPOPENMENU2) RD_FIELD(JXPOPENMENU3) RD_FIELD(JXPOPENMENU2P)
    RD_FIELD(JXPOPENMENU3P) RD_FIELD(JXPMWin) RD_FIELD(JXPMWinX) RD_FIELD(JXPMWinY) RD_GLOBAL(_program)
    RD_FIELD(mlimit) RD_FIELD(mposx) RD_FIELD(mposy) RD_FIELD(mweight) RD_FIELD(mselector) RD_FIELD(mwindow)
    // MenuItemTable
    RD_FIELD(JXPMDTXT) RD_FIELD(JXPMDACT) RD_FIELD(JXPMDGTO) RD_FIELD(JXPMDSCT) RD_FIELD(JXPMDI)
    // WindowDescriptor, ChildDialogFrame
    RD_FIELD(XPWNAME) RD_FIELD(XPICOP) RD_FIELD(XPBUTTONCLOSE) RD_FIELD(XPBUTTONMIN) RD_FIELD(XPBUTTONMAX)
    RD_FIELD(XPBUTTONHELP) RD_FIELD(XPTOBAR) RD_FIELD(XPTOOLS) RD_FIELD(WEXP) RD_FIELD(VIBCK) RD_FIELD(VIABAR)
    RD_FIELD(XPNav) RD_FIELD(IEMODE) RD_FIELD(XPFULLSCREEN) RD_FIELD(winchild) RD_FIELD(winchildSX) RD_FIELD(winchildSY)
    RD_FIELD(winchildNAME)
    // TooltipState
    RD_FIELD(nvdrwttvar) RD_FIELD(nvdrwttpx) RD_FIELD(nvdrwttpy) RD_FIELD(nvdrwttxt)
    // WindowTable
    RD_FIELD(W31PX) RD_FIELD(W31PY) RD_FIELD(W31SX) RD_FIELD(W31SY) RD_FIELD(W31MZ) RD_FIELD(W31MX)
    RD_FIELD(W31TPX) RD_FIELD(W31TPY) RD_FIELD(W31TSX) RD_FIELD(W31TSY) RD_FIELD(W31BTC) RD_FIELD(W31BTMI)
    RD_FIELD(W31BTMA) RD_FIELD(W31BTAY) RD_FIELD(W31WC)
    // WindowSubState
    RD_FIELD(MULTIP) RD_FIELD(MULTIP2) RD_FIELD(MULTIP3) RD_FIELD(MULTIPSRCH)
    RD_FIELD(navigatorxp1) RD_FIELD(navigatorxp2) RD_FIELD(navigatorxp3)
    // WindowLists
    RD_FIELD(J31pmain) RD_FIELD(PROGACTIVITY) RD_FIELD(JXProgactmax)
    // ChildDialog
    RD_FIELD(W31WCSX) RD_FIELD(W31WCSY) RD_FIELD(W31WCT) RD_FIELD(winchildX) RD_FIELD(winchildY)
    // ClockSettings
    RD_FIELD(J31clockm) RD_FIELD(J31clocksd) RD_FIELD(J31clockss)
    // Win31ShellState
    RD_FIELD(J31winac) RD_FIELD(J31mactive) RD_FIELD(J31menuv1) RD_FIELD(J31menuv2) RD_FIELD(J31selicon)
    RD_FIELD(J31seliconw) RD_FIELD(J31seldesk) RD_FIELD(J31stack) RD_FIELD(J31NTP) RD_FIELD(J31WRT) RD_FIELD(J31WRR) RD_FIELD(J31MSAVM)
    RD_FIELD(J31MSAVF) RD_FIELD(J31PIFDATA)
    RD_FIELD(limicon) RD_FIELD(J31progicon) RD_FIELD(J31progname)
    // ConsoleText
    RD_GLOBAL(dosp) RD_FIELD(dost) RD_FIELD(JXPCMDRAW) RD_FIELD(JXPCMDMSHR) RD_GLOBAL(doscd)
    RD_FIELD(dosdir) RD_GLOBAL(cmd) RD_GLOBAL(dosexit) RD_FIELD(dotadd) RD_FIELD(inp2)
    // PaintSettings
    RD_FIELD(pricol) RD_FIELD(secol) RD_FIELD(paintool) RD_FIELD(paintool2) RD_FIELD(pricolm)
    RD_FIELD(secolm) RD_FIELD(width) RD_FIELD(detcol) RD_FIELD(JXPdrawing) RD_FIELD(JXPdrawX1)
    RD_FIELD(JXPdrawY1) RD_FIELD(JXPdrawX2) RD_FIELD(JXPdrawY2) RD_FIELD(surface)
    // Nt4SetupState (the password fields are left out on purpose)
    RD_FIELD(JNT4IP) RD_FIELD(JNT4vip2) RD_FIELD(JNT4vipt) RD_FIELD(JNT4vip) RD_FIELD(JNT4run) RD_FIELD(APPWNT)
    RD_FIELD(APPWNTSZ) RD_FIELD(APPWNTD) RD_FIELD(J2TXT) RD_FIELD(J2selected) RD_FIELD(hardware_choice) RD_FIELD(mecolor) RD_FIELD(JNT4DType)
    RD_FIELD(JNT4ED) RD_FIELD(JNT4INET) RD_FIELD(JNT4II) RD_FIELD(JNT4hddlet) RD_FIELD(JNT4hddDir)
    RD_FIELD(JNT4hddps) RD_FIELD(NT4file) RD_FIELD(NT4dir) RD_FIELD(NT4perc) RD_FIELD(JNT4UDir) RD_FIELD(JNT4FDir) RD_FIELD(JNT4GDir) RD_FIELD(JNT4IDir)
    RD_FIELD(JNT4workgroup) RD_FIELD(JNT4backupadmin) RD_FIELD(JNT4admin)
    // UserProfile (the password fields are left out on purpose)
    RD_FIELD(userxp) RD_FIELD(userav) RD_FIELD(vistabg) RD_GLOBAL(_username) RD_GLOBAL(_usercompany)
    RD_GLOBAL(_userpc) RD_GLOBAL(_userdomain)
    // InputOverlaySettings
    RD_GLOBAL(showmouse) RD_GLOBAL(mousepos) RD_GLOBAL(showkb) RD_GLOBAL(xkb) RD_GLOBAL(ykb)
    RD_GLOBAL(movekb) RD_GLOBAL(kbcaps) RD_GLOBAL(kbalt) RD_GLOBAL(kbctrl) RD_GLOBAL(kbshift)
    RD_GLOBAL(kbkey) RD_GLOBAL(touchmode) RD_GLOBAL(touchclick) RD_GLOBAL(pause) RD_GLOBAL(_vismous)
    RD_GLOBAL(_vistouch) RD_GLOBAL(_viskey) RD_GLOBAL(clicked) RD_GLOBAL(sounds)
    // BootManagerSlots
    RD_GLOBAL(ead) RD_GLOBAL(eaw) RD_GLOBAL(datos)
    // Values outside the records
    RD_FIELD(window) RD_FIELD(windowsurface) RD_FIELD(JXPColoricon) RD_FIELD(J95Pause)
    RD_FIELD(J95msnremoved) RD_FIELD(errorblue) RD_FIELD(viwelcbutton) RD_FIELD(menosY) RD_FIELD(nv2) RD_FIELD(NVM) RD_FIELD(NVTXT)
    RD_FIELD(NVTXTI) RD_FIELD(NVGTO) RD_FIELD(limitxtnv) RD_FIELD(NVTXTNAME) RD_FIELD(undrl)
    RD_FIELD(align) RD_FIELD(clkopt) RD_FIELD(clkopt2) RD_GLOBAL(rdcstr) RD_GLOBAL(sharps) RD_GLOBAL(strscr)
    RD_GLOBAL(nlc) RD_FIELD(hr) RD_FIELD(mi) RD_FIELD(sc) RD_FIELD(am) RD_FIELD(jda) RD_FIELD(jmo)
    RD_FIELD(loaddriver) RD_FIELD(J19passchk)
    // The controller's own screens
    RD_FIELD(installani) RD_FIELD(again) RD_FIELD(relojmin) RD_FIELD(relojseg) RD_FIELD(relojhour)
    RD_FIELD(avoidc) RD_FIELD(J31menu) RD_FIELD(J31menu2) RD_FIELD(J31prevactive) RD_FIELD(J31bigger)
    RD_FIELD(J31MSAVPAUSED) RD_FIELD(calctMdot) RD_FIELD(calctop) RD_FIELD(calcstring)
    RD_FIELD(errorblue2) RD_FIELD(XPbar1) RD_FIELD(w81color) RD_FIELD(JXPIGNORE3) RD_FIELD(stickytext)
    RD_FIELD(pressedme) RD_FIELD(repeatme) RD_FIELD(mepause) RD_FIELD(flashing) RD_FIELD(minimize)
    RD_FIELD(minimize2) RD_FIELD(minimize3) RD_FIELD(xpfinish) RD_FIELD(minetime2) RD_FIELD(cpum)
    RD_FIELD(ramm) RD_FIELD(_timetonormal) RD_FIELD(_timetoid) RD_FIELD(themebckg) RD_FIELD(sliding)
    RD_FIELD(slidingtime) RD_FIELD(themetime) RD_FIELD(adapter) RD_FIELD(gadp) RD_FIELD(rcliX)
    RD_FIELD(rcliY) RD_FIELD(rcliA) RD_FIELD(winchanger) RD_FIELD(_allp) RD_GLOBAL(exiting)
    RD_GLOBAL(openprogram) RD_GLOBAL(openprogram2) RD_GLOBAL(openprogram3) RD_FIELD(_progtemp)
    RD_FIELD(_progtemp2) RD_FIELD(_progtemp3) RD_FIELD(_nockmous) RD_FIELD(_nockkey)
    RD_FIELD(_nocktouch) RD_FIELD(_timermous) RD_FIELD(_timerkey) RD_FIELD(_timertouch)
    RD_GLOBAL(_glX) RD_GLOBAL(_glY) RD_GLOBAL(_voypor) RD_FIELD(contrler) RD_FIELD(_agif)
    RD_FIELD(curX) RD_FIELD(curY) RD_FIELD(chklevel) RD_FIELD(J19cont) RD_FIELD(M31PX) RD_FIELD(M31PY)
    RD_FIELD(M31SX) RD_FIELD(M31SY) RD_FIELD(mx) RD_FIELD(my) RD_FIELD(mxp) RD_FIELD(myp)
    // CardGameBoard
    RD_FIELD(JXPSOLF) RD_FIELD(JXPSOLFT) RD_FIELD(JXPSOLFT2) RD_FIELD(JXPSOLP) RD_FIELD(JXPDECKTEMP)
    RD_FIELD(JXPDECK) RD_FIELD(JXPDECKM) RD_FIELD(JXPDECKE) RD_FIELD(JXPSOLT) RD_FIELD(JXPSOLT2)
    RD_FIELD(JXPSOLSCORE) RD_FIELD(JXPSOLSCORE2) RD_FIELD(JXPSOLTIME) RD_FIELD(JXPSOLBEGIN)
    RD_FIELD(JXPSOLVEGASCLOSE)
    // CardGameOptions
    RD_FIELD(JXPSOLDCKMO) RD_FIELD(JXPSOLSCOREMO) RD_FIELD(JXPSOLTIMEMO) RD_FIELD(JXPSOLSTATUSB)
    RD_FIELD(JXPSOLOUTDRAG) RD_FIELD(JXPSOLBCK) RD_FIELD(JXPSOLTMPDCKMO) RD_FIELD(JXPSOLTMPSCOREMO)
    RD_FIELD(JXPSOLTMPTIMEMO) RD_FIELD(JXPSOLTMPSTATUSB) RD_FIELD(JXPSOLTMPOUTDRAG) RD_FIELD(JXPSOLTMPBCK)
    // MineField
    RD_FIELD(JmineL1) RD_FIELD(JmineL2) RD_FIELD(JMineM) RD_FIELD(JMMode) RD_FIELD(minstatus)
    RD_FIELD(minetime) RD_FIELD(JmineC) RD_FIELD(JmineC2) RD_GLOBAL(mineswep) RD_GLOBAL(mineswep2)
    RD_GLOBAL(globalb)
    // CalculatorState
    RD_FIELD(calcdigit) RD_FIELD(calctemp) RD_FIELD(calcop) RD_FIELD(calcwrite) RD_FIELD(calcdot)
    RD_FIELD(calcM) RD_FIELD(calcMdot) RD_FIELD(calcclpbrd) RD_GLOBAL(inputting)
};

#undef RD_FIELD
#undef RD_GLOBAL
// clang-format on

// Every table of names, core first; an edition adds its own line here.
constexpr std::span<const StateName> kNameTables[] = {kCoreNames};

// The base is a view into the text that was parsed, so that text must outlive this record. The
// indices are copied out.
struct ParsedName {
    std::string_view base;
    std::vector<int> indices;
};

// "NAME", "NAME[i]", "NAME[i,j]" or "NAME[i][j]"; nullopt when malformed.
std::optional<ParsedName> parse_name(std::string_view text) {
    // Without a bracket, find returns npos, which min turns into the text's length: the base is
    // then the whole text and the loop below does not run.
    ParsedName p;
    const size_t open = std::min(text.find('['), text.size());
    p.base = text.substr(0, open);
    std::string_view rest = text.substr(open);
    const auto skip_spaces = [&rest] {
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    };
    // The outer loop takes one bracket group per turn and the inner one a number per turn, so
    // "[1,2]" and "[1][2]" both leave {1, 2}. Anything but another bracket after a group, even a
    // space, makes the name malformed.
    while (!rest.empty()) {
        if (rest.front() != '[') return std::nullopt;
        rest.remove_prefix(1);
        for (;;) {
            // from_chars does not skip leading spaces itself. Spaces are allowed on both sides of
            // a number, as in "[ 1 , 2 ]".
            skip_spaces();
            int n = 0;
            const auto res = std::from_chars(rest.data(), rest.data() + rest.size(), n);
            // Catches empty brackets, letters and numbers too large for an int. A negative number
            // parses here and is turned down later by the range tests.
            if (res.ec != std::errc()) return std::nullopt;
            p.indices.push_back(n);
            rest.remove_prefix(static_cast<size_t>(res.ptr - rest.data()));
            skip_spaces();
            // The text ran out before a closing bracket, as in "NAME[3"; front() below needs at
            // least one character.
            if (rest.empty()) return std::nullopt;
            const char c = rest.front();
            rest.remove_prefix(1);
            if (c == ']') break;
            if (c != ',') return std::nullopt;
        }
    }
    return p;
}

// The first match wins, so a name in an earlier table hides the same name in a later one. The
// comparison is exact, including case. The pointer refers to a constant table and stays valid.
const StateName* find_entry(std::string_view base) {
    for (const auto& table : kNameTables)
        for (const auto& entry : table)
            if (entry.name == base) return &entry;
    return nullptr;
}

// A value the running edition keeps a password in, however its name is written.
bool secret(const Game& g, const ParsedName& name) {
    // The secret names belong to the running edition, so with none running no value is masked.
    if (!g.edition) return false;
    for (std::string_view s : g.edition->secret_names) {
        // Both names are compared in parsed form, so a value listed as "NAME[1,2]" is also
        // recognised when asked for as "NAME[1][2]" or "NAME[ 1, 2 ]". The indices must be equal,
        // so an array's secret elements have to be listed one by one.
        const auto p = parse_name(s);
        if (p && p->base == name.base && p->indices == name.indices) return true;
    }
    return false;
}

}  // namespace

// Returns the core table alone, whereas find_entry searches all the tables in kNameTables.
std::span<const StateName> core_state_names() { return kCoreNames; }

// A malformed name, an unknown one and indices that do not fit all give nullopt; check_state_name
// tells a bad index from the other two.
std::optional<std::string> state_value_text(const Game& g, std::string_view name) {
    const auto parsed = parse_name(name);
    if (!parsed) return std::nullopt;
    const StateName* entry = find_entry(parsed->base);
    if (!entry) return std::nullopt;
    auto text = entry->read(g, parsed->indices);
    // One star stands for each char of the value, so "abcd" reads as "****" and an empty value
    // stays empty, which still differs from nullopt.
    if (text && secret(g, *parsed)) text = std::string(text->size(), '*');
    return text;
}

// Judges a name without reading its value. A malformed name and an unknown one both come back as
// Unknown, with no reason given.
NameCheck check_state_name(const Game& g, std::string_view name) {
    const auto parsed = parse_name(name);
    const StateName* entry = parsed ? find_entry(parsed->base) : nullptr;
    if (!entry) return {.fit = NameFit::Unknown, .why = {}};
    // An entry is found only when the name parsed, so parsed can be dereferenced here. The answer
    // goes by the array's size at the time of the call.
    std::string why = entry->check(g, parsed->indices);
    if (why.empty()) return {};
    // For index 12 on a field of 10 elements, the reason reads "has index 12, outside 0 to 9".
    return {.fit = NameFit::BadIndex, .why = std::move(why)};
}

}  // namespace rd
