#pragma once

// The file machinery of the small project: below the core, which may call it.
int files();
