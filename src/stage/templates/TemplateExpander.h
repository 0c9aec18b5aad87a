#pragma once

#include "stage/templates/TemplateElement.h"

namespace zovav {

class TemplateLibrary;

/// Resolves a template's parameters, styles, conditions, repeats and nested templates. Throws TemplateError.
TemplateElement expandTemplate(const TemplateLibrary& library, const TemplateElement& root);

} // namespace zovav
