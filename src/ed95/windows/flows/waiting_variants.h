// The dialog host (window 3) is one window. While it asks a flow's question
// (the copy's, the defragmenter's, the online network's, the connection
// wizard's), a request for another of its boxes waits instead of replacing
// the question: replaced, the question's flow could never go on, and the copy
// window, which has no caption buttons, would stay on the screen for ever.
// The requests wait newest last and are shown newest first as the host comes
// free; any other box is still replaced in place.
#pragma once

namespace rd {

struct Game;

// Whether `variant` is one of the flows' questions.
bool is_flow_question(int variant);
// Whether a request for `variant` must wait: the host is open and asks
// another flow's question.
bool request_must_wait(const Game& g, int variant);
// Puts the variant command n behind the others (an earlier request for the
// same command moves up to the end).
void wait_for_host(Game& g, int n);
// Whether the variant command n is waiting.
bool request_waiting(const Game& g, int n);
// The newest waiting command; 0 when none waits.
int newest_waiting_request(const Game& g);
// The same, taken off the list.
int take_waiting_request(Game& g);

}  // namespace rd
