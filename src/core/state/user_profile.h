// The player's typed answers and account choices.
#pragma once
#include <string>
#include "core/fixed_array.h"

namespace rd {

struct UserProfileGlobals {
    bool operator==(const UserProfileGlobals&) const = default;
    std::string _username;
    std::string _usercompany;
    std::string _userpc;
    std::string _userdomain;
    std::string _userpass;             // passwords: drawn as "*", never written anywhere
    std::string _userpass2;
};

struct UserProfile {
    bool operator==(const UserProfile&) const = default;
    FixedArray<std::string, 5> userxp;  // XP account names
    int xp_account = 0;                // the XP account logged on last: its tile on the logon screen
    int userav = 0;                    // Vista account picture 0..7
    int vistabg = -1;                  // Vista background 0..5, -1 none chosen
};

}  // namespace rd
