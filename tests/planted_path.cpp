// Linked into a copy of the program, as a build path that reached it would
// be: the string LENDING_PLANTED_PATH, which `used` keeps in the program even
// under link-time optimisation, which drops a variable that nothing reads.
extern const char *const lendingPlantedPath;
[[gnu::used]] const char *const lendingPlantedPath = LENDING_PLANTED_PATH;
