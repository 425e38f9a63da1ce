// A test double of an edition: every role records its call in test::calls, so a
// test sees what the controller called, in which order and with which values.
// Its desktop phase is level 10, step 3; its screen painter clears the screen
// to white. Copy it and change a field to try another edition's shape:
//
//   EditionRoles r = test::kRecordingEdition;
//   r.desktop_click_first = true;
//   h.start(r, StartMode::Boot);
#pragma once
#include <string>
#include <vector>

#include "core/editions.h"

namespace rd::test {

extern std::vector<std::string> calls;

// Whether a call starting with `prefix` was recorded.
bool called(const std::string& prefix);
// The recorded calls starting with one of the prefixes, in order.
std::vector<std::string> calls_of(const std::vector<std::string>& prefixes);

extern const EditionRoles kRecordingEdition;

}  // namespace rd::test
