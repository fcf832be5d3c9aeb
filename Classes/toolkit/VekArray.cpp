/*
 * Appends in call order, moving the by-value parameter into the vector.
 */
#include "toolkit/VekArray.h"

void VekArray::setObject(VekString object) { objects_.push_back(std::move(object)); }
