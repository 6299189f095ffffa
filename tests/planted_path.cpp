// Linked into a copy of the program, as a build path that reached it would
// be: the string LENDING_PLANTED_PATH, which the linker keeps.
extern const char *const lendingPlantedPath;
const char *const lendingPlantedPath = LENDING_PLANTED_PATH;
