#include "engine/dictionary.h"
