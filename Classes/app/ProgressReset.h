#pragma once

// Clears the treatment progress kept in the persisted keys: a new treatment starts from an
// untreated patient.
void resetTreatmentProgress();
