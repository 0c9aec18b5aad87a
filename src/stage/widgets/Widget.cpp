#include "stage/widgets/Widget.h"

#include "stage/templates/Attributes.h"

namespace zovav {

void Widget::configure(Attributes& attributes) {
    attributes.read("color", color_);
}

} // namespace zovav
