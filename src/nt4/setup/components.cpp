/*
 * Holds the fixed catalogue of optional setup components and resets the game's working arrays from
 * it. The component table and the group table are compile-time constants tied together by index
 * ranges: a group owns the components from its first to its last. Two accessors hand out views of
 * these tables, while the reset copies selection, size and description into the game, where the
 * components page reads them and changes the selection. The reset therefore has to run before the
 * arrays are read, and running it again drops the user's choices.
 */
#include "nt4/setup/components.h"

#include <iterator>

#include "core/game.h"

namespace rd {

namespace {

// clang-format off
constexpr OptionalComponent kComponents[] = {
    {.name = "Accessibility Options", .icon = 0,  .size_mb = 0.1, .selected = 1, .description = "Includes options to change#keyboard, sound, display, and#mouse behavior for people with#mobility, hearing, and visual#impairments."},
    {.name = "Calculator",            .icon = 6,  .size_mb = 0.2, .selected = 1, .description = "Enables you to perform#calculations."},
    {.name = "Character Map",         .icon = 7,  .size_mb = 0.2, .selected = 1, .description = "Enables you to insert#symbols and characters into#documents."},
    {.name = "Clipboard Viewer",      .icon = 8,  .size_mb = 0.3, .selected = 1, .description = "Enables you to view or store#information in a clipboard."},
    {.name = "Clock",                 .icon = 9,  .size_mb = 0.1, .selected = 1, .description = "Enables you to put an#analog or digital clock#on your desktop."},
    {.name = "Desktop Wallpaper",     .icon = 10, .size_mb = 1.5, .selected = 0, .description = "Includes background images#and pictures for your#Windows NT desktop."},
    {.name = "Document Templates",    .icon = 11, .size_mb = 0.4, .selected = 1, .description = "Allows you to easily create#new documents for most your#most common programs"},
    {.name = "Imaging",               .icon = 12, .size_mb = 2.9, .selected = 1, .description = "Image viewer and OLE#Custom Controls"},
    {.name = "Mouse Pointers",        .icon = 13, .size_mb = 2.4, .selected = 0, .description = "A variety of easy-to-see#pointer sizes for your mouse"},
    {.name = "Object Packager",       .icon = 14, .size_mb = 0.2, .selected = 1, .description = "Enables you to insert an#embedded or linked object into#a document."},
    {.name = "Paint",                 .icon = 15, .size_mb = 0.5, .selected = 1, .description = "Enables you to create, modify,#or view pictures."},
    {.name = "Quick View",            .icon = 16, .size_mb = 1.3, .selected = 1, .description = "Enables you to preview a#document without opening it."},
    {.name = "Screen Savers",         .icon = 17, .size_mb = 1.4, .selected = 1, .description = "Displays moving images when#your computer is idle#to prevent damage to your#screen."},
    {.name = "WordPad",               .icon = 18, .size_mb = 0.6, .selected = 1, .description = "Editor for creating short#memos and documents"},
    {.name = "Chat",                  .icon = 19, .size_mb = 0.2, .selected = 1, .description = "Allows you to converse with#other Windows NT users over a#network."},
    {.name = "HyperTerminal",         .icon = 20, .size_mb = 0.8, .selected = 1, .description = "Enables you to connect to#other computers and online#services (requires a modem)"},
    {.name = "Phone Dialer",          .icon = 21, .size_mb = 0.2, .selected = 1, .description = "Enables you to use your#computer to dial a phone through#a modem."},
    {.name = "Freecell",              .icon = 22, .size_mb = 0.2, .selected = 0, .description = "Logic puzzle in the form#of a card game"},
    {.name = "Minesweeper",           .icon = 23, .size_mb = 0.2, .selected = 0, .description = "Strategy game"},
    {.name = "Pinball",               .icon = 24, .size_mb = 4.1, .selected = 0, .description = "3-D arcade pinball game"},
    {.name = "Solitaire",             .icon = 3,  .size_mb = 0.2, .selected = 0, .description = "Card game"},
    {.name = "CD Player",             .icon = 25, .size_mb = 0.2, .selected = 1, .description = "Utility to play music CDs#with your computer"},
    {.name = "Jungle Sound Scheme",   .icon = 26, .size_mb = 3.4, .selected = 0, .description = "Jungle Sound Scheme files"},
    {.name = "Media Player",          .icon = 27, .size_mb = 0.3, .selected = 1, .description = "Utility to play audio and#video clips"},
    {.name = "Musica Sound Scheme",   .icon = 28, .size_mb = 0.7, .selected = 0, .description = "Musica Sound Scheme files"},
    {.name = "Robotz Sound Scheme",   .icon = 29, .size_mb = 2,   .selected = 0, .description = "Robotz Sound Scheme files"},
    {.name = "Sample Sounds",         .icon = 30, .size_mb = 0.8, .selected = 1, .description = "Sample sounds for playback#on your machine"},
    {.name = "Sound Recorder",        .icon = 31, .size_mb = 0.2, .selected = 1, .description = "Utility to record and play#sounds with a sound card"},
    {.name = "Utopia Sound Scheme",   .icon = 32, .size_mb = 1,   .selected = 0, .description = "Utopia Sound Scheme files"},
    {.name = "Volume Control",        .icon = 33, .size_mb = 0.2, .selected = 1, .description = "Utility to adjust the#volume from a sound card"},
    {.name = "Internet Mail",         .icon = 5,  .size_mb = 0.5, .selected = 0, .description = "Allows you to access#Internet Mail"},
    {.name = "Microsoft Mail",        .icon = 5,  .size_mb = 0.7, .selected = 0, .description = "Allows you to access#Microsoft Mail Post Offices"},
    {.name = "Windows Messaging",     .icon = 5,  .size_mb = 4.8, .selected = 0, .description = "Integrated Mail, MAPI, and#other messaging applications"},
};

// The ranges follow one another with no gap or overlap: 0, 1 to 13, 14 to 16, 17 to 20, 21 to 29
// and 30 to 32. A component inserted in one group moves that group's end and the ranges of all
// later groups. A group's position here must equal its page_row, because the components page
// indexes this table by row. Description entries 40 to 44 lie above the last component entry, 32,
// so both kinds of text share APPWNTD without colliding.
constexpr ComponentGroup kGroups[] = {
    {.name = "Accessibility Options", .first = 0,  .last = 0,  .page_row = 0, .details_box = -1, .description_entry = -1, .description = ""},
    {.name = "Accessories",           .first = 1,  .last = 13, .page_row = 1, .details_box = 2,  .description_entry = 40, .description = "Includes Windows NT#accessories and enhancements#for your computer."},
    {.name = "Communications",        .first = 14, .last = 16, .page_row = 2, .details_box = 4,  .description_entry = 41, .description = "Includes accessories to help#you connect to other computers#and online services."},
    {.name = "Games",                 .first = 17, .last = 20, .page_row = 3, .details_box = 5,  .description_entry = 42, .description = "Includes Freecell, Minesweeper,#Pinball, and Solitaire games."},
    {.name = "Multimedia",            .first = 21, .last = 29, .page_row = 4, .details_box = 6,  .description_entry = 43, .description = "Includes programs for playing#sound, animation, or video on#computers with CD-ROM drives or#sound cards."},
    {.name = "Windows Messaging",     .first = 30, .last = 32, .page_row = 5, .details_box = 8,  .description_entry = 44, .description = "Electronic mail and messages#utilities"},
};
// clang-format on
static_assert(std::size(kComponents) == kComponentCount);

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const OptionalComponent> optional_components() { return kComponents; }

// The index into this span is the page row, not the group number: Accessories stands at index 1
// but is group 0 in the numbering that leaves out Accessibility Options.
std::span<const ComponentGroup> component_groups() { return kGroups; }

// Works in three passes: clear, group descriptions, components. The clearing pass has to come
// first, as it would wipe what the others write; the two writing passes touch different entries
// and could run in either order. The page's Reset button calls this too, so it must not depend on
// the arrays being fresh.
void JNT4INAPP(Game& g) {
    // The pass runs past the 33 components, which keeps stale values out of the slots no table row
    // fills, such as 33 to 39.
    for (int i = 0; i < kWindows; ++i) {
        g.APPWNT[i] = 0;
        g.APPWNTSZ[i] = 0;
        g.APPWNTD[i] = "";
    }
    // Accessibility Options has entry -1 and is skipped, as a negative index must not reach the
    // array. Its page row shows component 0's text, which the next loop writes.
    for (const ComponentGroup& grp : kGroups)
        if (grp.description_entry >= 0) g.APPWNTD[grp.description_entry] = std::string(grp.description);
    for (int i = 0; i < kComponentCount; ++i) {
        const OptionalComponent& c = kComponents[i];
        g.APPWNTSZ[i] = c.size_mb;
        g.APPWNTD[i] = std::string(c.description);
        // The page counts the entries equal to 1 to choose a clear, full or shaded check box. The
        // factory values select 11 of the 13 Accessories, so that row starts shaded.
        g.APPWNT[i] = c.selected;
    }
}

}  // namespace rd
