#pragma once
#include <string>

#include "platform/save_journal.h"

namespace tarnwick {

// What the user is told at start-up of saves cut off that the start found:
// one paragraph for each kept copy that alone holds a drawing's earlier
// picture (its note damaged, the start leaves both as they are for the user),
// each save the start could not settle (with where its files are), and each
// earlier picture whose kept copy is gone. Empty where there is nothing to tell.
std::string cutOffSavesMessage(const CutOffSaves& saves);

}  // namespace tarnwick
