#pragma once
#include <string>
#include <vector>

#include "platform/save_journal.h"

namespace tarnwick {

// What the user is told at start-up of saves cut off whose earlier picture only
// a hidden kept copy holds: for each, the drawing where its damaged note still
// names it, and the kept copy's name. The start cannot settle them, and
// leaves them as they are for the user.
std::string cutOffSavesMessage(const std::vector<HiddenEarlierFile>& hidden);

}  // namespace tarnwick
