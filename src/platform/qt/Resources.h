// The program's compiled-in resources (icons, toolbar pictures).
#pragma once

// The resources live in a static library, whose resources are not registered by themselves.
// Call before the first use of a ":/" path; later calls do nothing.
void RegisterCellwickResources();
