// Manage Accounts (window 50): the machine's two accounts as tiles, always
// drawn lit, with their pictures in their frames, and the links below them.
// Nothing on it acts.
#pragma once

namespace rd {

struct Game;

inline constexpr int kManageAccountsVista = 50;

void draw_manage_accounts_vista(Game& g);

}  // namespace rd
