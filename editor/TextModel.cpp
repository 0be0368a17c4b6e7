#include "editor/TextModel.h"
