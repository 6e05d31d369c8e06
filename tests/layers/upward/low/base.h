#pragma once
// A lower layer that reaches up: the check must refuse this include.
#include "high/top.h"
