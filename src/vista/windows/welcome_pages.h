// The Welcome Center's header pages: for each tile its title, its
// description (starting with an empty line, so that it begins below the
// title; ". " starts a bullet line) and the width of its link's glass look.
// The link's text and box come from the window's press table.
#pragma once
#include <string_view>

namespace rd {

// Holds the words of the Welcome Center's header as constant tables: a record for each tile that
// has a page, and one details string shown while the selection is 0 or 1. The header looks a
// record up by its tile number and takes the first match, so the order of the records is free but
// a number should appear once. Tiles 4 and 14 have no record, and the header then shows no title
// or description. A # starts a new line. The System page checks at compile time that the details
// string contains its edition, processor and memory texts, so they must be changed together.
struct WelcomePage {
    // The number that the selection is compared with. A record for tile 1 would not be shown,
    // because the header takes the details string for selections up to 1 without searching here.
    int tile;
    // Drawn in the bold font at the same position as the description, so it has to stay on one
    // line; a second line would run into the description's text.
    std::string_view title;
    // The leading # is required: without it the first line would be printed over the title. Lines
    // are broken only where a # is written, so long sentences need their own breaks.
    std::string_view description;
    // In pixels, and it must fit the link's text in the press table. The glass starts 2 px left of
    // the arrow (3 for tile 19) and the text 18 px right of it, so a width of 157 leaves 137 px
    // for the text. Measure it again when that text changes.
    int link_glass_w;
};

// clang-format off
inline constexpr WelcomePage kWelcomePages[] = {
    {2, "Windows Easy Transfer",
     "#Bring what you had on your old computer over to this one.#You can move:#. User accounts#. Files and folders#. Program settings#. Internet settings and favorites#. E-mail settings, contacts and messages", 157},
    {3, "Add new users",
     "#Let each person who uses this computer have an account.#With an account of their own, people get:#. Their own documents and pictures#. Their own desktop and settings#. Parental Controls for children", 110},
    {5, "Connect to the Internet",
     "#Set up a broadband, dial-up or wireless connection.#Have the details from your Internet service provider at hand.#Once connected you can browse, send e-mail and get updates.", 133},
    {6, "What is new in Windows Vista Home Premium",
     "#. A new look with transparent glass windows#. Instant Search in the Start menu#. Windows Sidebar and its gadgets#. Windows Photo Gallery#. Windows Media Center#. Parental Controls#. Windows Defender against spyware", 127},
    {7, "Windows Live",
     "#Windows Live is a set of free services on the Internet#that keeps you in touch with friends and family#and helps you get things done online.#With Windows Live you can:#. Send instant messages#. Keep a blog and share photos#. Read your e-mail from anywhere", 108},
    {8, "Find it fast with Windows Live",
     "#Search the Web, maps and local listings from one place,#and get straight to what you are looking for.", 108},
    {9, "Help protect your PC with Windows Live",
     "#Scan your computer for viruses for free,#clean up unneeded files and tune it up,#right from your Web browser.", 108},
    {10, "Windows Marketplace",
     "#Shop for software, games and hardware that work#with Windows Vista. Compare products and prices,#download programs straight to your computer#and keep track of what you have bought#in your own digital locker.", 108},
    {11, "Connect and share with Windows Live",
     "#Chat with friends, share photos and keep up with#the people who matter to you, with free#services from Windows Live.", 108},
    {12, "Find more ways to help protect your PC",
     "#Learn about more programs and services that help#keep your computer and your family safe online.", 108},
    {13, "Personalize Windows",
     "#Make the computer your own. You can change:#. The desktop background#. The colors of windows and their glass#. The screen saver#. Sounds and the mouse pointer", 124},
    {15, "Set up Windows Media Center",
     "#Windows Media Center brings your entertainment together:#. Watch and record TV#. Play music and view photos#. Watch DVDs and videos#. Listen to the radio", 167},
    {16, "Windows Basics",
     "#New to computers, or to Windows? Learn about:#. Using the mouse and the keyboard#. The desktop and the Start menu#. Working with windows#. Files and folders#. Getting onto the Internet#. Printing", 127},
    {17, "Ease of Access Center",
     "#Make the computer easier to see, hear and use,#with settings for the screen, the keyboard and the mouse.", 155},
    {18, "Back Up and Restore Center",
     "#Protect your files and settings by backing them up.#You can back up to another disk, a DVD or the network,#and set backups to run on a schedule.#If something goes wrong, restore your files#or the whole computer from a backup.", 182},
    {19, "Windows Vista Demos",
     "#Watch short demos that show you how to:#. Find files and programs#. Work with windows and the desktop#. Print documents and pictures#. Send and receive e-mail#. Browse the Internet#. Keep your computer secure", 154},
    {20, "Control Panel",
     "#Change settings and customize how Windows looks#and works, all from one place.", 113},
    {21, "Microsoft Technical Support",
     "#Register for help by e-mail or telephone#from the technical support team.", 197},
};
// clang-format on

// The details page's five lines, shown for no tile or tile 1.
inline constexpr std::string_view kWelcomeDetails =
    "Windows Vista (tm) Home Premium#Genuine Intel(R)CPU       T2500 @ 2.00Ghz#2.00GB RAM#Standard VGA Graphics Adapter#Computer name: Android-PC";

}  // namespace rd
