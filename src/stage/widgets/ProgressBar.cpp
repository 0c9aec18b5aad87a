/*
 * Sets the bar's fill from `value`, or empties the bar when the attribute is missing, whatever
 * fill it had before.
 */
#include "stage/widgets/ProgressBar.h"

#include "stage/templates/Attributes.h"

namespace zovav {

void ProgressBar::configure(Attributes& attributes) {
    float value = 0;
    attributes.read("value", value);
    setValue(value);
}

} // namespace zovav
