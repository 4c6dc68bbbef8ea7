// Helpers of the storage tests: whole files as bytes and the scratch folder.
#pragma once

#include "support/FileBytes.h"
#include "support/ScratchDir.h"
