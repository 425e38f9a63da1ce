// The frames of the XP large icons (JXPfoldericon1, 32 x 32), named for the
// folder windows and dialogs that show them.
#pragma once

namespace rd::xp_icons {

enum LargeIcon {
    kFolder, kShared, kDocuments, kHardDisk, kFloppy, kCd, kMusic, kPictures, kHills, kSunset, kLilies,
    kBin, kComputer, kPrinter, kScanner, kConnection, kNetworkPlaces, kStop, kInformation, kRun, kFriends,
    kFirstCategory,  // ten categories of the Control Panel, each its own colours
    kLastCategory = kFirstCategory + 9,
    kLargeIconCount,
};

}  // namespace rd::xp_icons
