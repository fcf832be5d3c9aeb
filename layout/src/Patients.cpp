/*
 * Finds a patient's row by number, null when none has it, and copies its part positions, putting
 * in the chooser's own eyeballs where the row gives them.
 */
#include <layout/Patients.h>

namespace layout {

const Patient* findPatient(int number) {
    for (const Patient& patient : kPatients)
        if (patient.number == number) return &patient;
    return nullptr;
}

RigPositions seatedPositions(const Patient& patient, Seat seat) {
    RigPositions at = patient.seated;
    if (seat == Seat::Chooser && patient.chooserEyeballs) {
        at.eyeballL = patient.chooserEyeballs->left;
        at.eyeballR = patient.chooserEyeballs->right;
    }
    return at;
}

} // namespace layout
