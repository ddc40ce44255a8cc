// Everything that a page is made of, in one include.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/list_view.h"
#include "engine/canvas/pager.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/field.h"
#include "engine/scene/template_registry.h"
