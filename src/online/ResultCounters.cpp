/*
 * Splits each counter into results already being sent and results still free to send.
 */
#include "online/ResultCounters.h"

#include <algorithm>

namespace {
int32_t unsent(int32_t now, int32_t inFlight) { return std::max(now - inFlight, 0); }
}  // namespace

// With winNow 5 and 3 in flight, this reserves 2. Confirming the 3 leaves winNow 2 with 2 in
// flight, so nothing is sent again.
ResultSnapshot ResultCounters::Reserve() {
    ResultSnapshot s{unsent(winNow_, inFlight_.win), unsent(loseNow_, inFlight_.lose), unsent(failNow_, inFlight_.fail)};
    inFlight_.win += s.win;
    inFlight_.lose += s.lose;
    inFlight_.fail += s.fail;
    return s;
}

void ResultCounters::Confirm(const ResultSnapshot& sent) {
    winNow_ = std::max(winNow_ - sent.win, 0);
    loseNow_ = std::max(loseNow_ - sent.lose, 0);
    failNow_ = std::max(failNow_ - sent.fail, 0);
    Release(sent);
}

void ResultCounters::Release(const ResultSnapshot& sent) {
    inFlight_.win = std::max(inFlight_.win - sent.win, 0);
    inFlight_.lose = std::max(inFlight_.lose - sent.lose, 0);
    inFlight_.fail = std::max(inFlight_.fail - sent.fail, 0);
}
