// The server edition's nine tool windows, by the numbers the rest of the
// edition names them with.
#pragma once

namespace rd {

// clang-format off
inline constexpr int kFileExplorerServer   = 0;
inline constexpr int kPowerShellServer     = 1;
inline constexpr int kTaskManagerServer    = 2;
inline constexpr int kPowerShellIseServer  = 3;
inline constexpr int kAdminToolsServer     = 4;
inline constexpr int kControlPanelServer   = 5;
inline constexpr int kRemoteDesktopServer  = 6;
inline constexpr int kRemoteMessageServer  = 7;
inline constexpr int kEventViewerServer    = 8;
inline constexpr int kLastWindowServer     = 8;
// clang-format on

}  // namespace rd
