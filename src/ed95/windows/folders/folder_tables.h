// The item tables of the windows drawn by the folder view, one file each.
#pragma once
#include "ed95/windows/folders/folder_view.h"

namespace rd {

extern const FolderView kMyComputerView;           // 2
extern const FolderView kPrintersView;             // 4
extern const FolderView kControlPanelView;         // 5
extern const FolderView kDriveCView;               // 6
extern const FolderView kHyperTerminalFolderView;  // 11
extern const FolderView kOnlineServicesView;       // 25
extern const FolderView kProgramFilesView;         // 29
extern const FolderView kAccessoriesView;          // 41
extern const FolderView kInternetExplorerView;     // 42
extern const FolderView kEmptyFolderView;          // 43, 49 to 53
extern const FolderView kServiceFoldersView;       // 44
extern const FolderView kAolView;                  // 45
extern const FolderView kCompuServeView;           // 46
extern const FolderView kMicrosoftNetworkView;     // 47
extern const FolderView kNetworkTempView;          // 48
extern const FolderView kWindowsMessagingView;     // 54
extern const FolderView kConnectionWizardView;     // 55
extern const FolderView kNetMeetingView;           // 56
extern const FolderView kAttTopView;               // 57, scrolled to the top
extern const FolderView kAttScrolledView;          // 57, one row further down

}  // namespace rd
