// Compiled as a game library's own sources are, this finds Qt only in the
// platform layer (qt_probe_test.sh).
#include <QString>

int QtProbe() { return static_cast<int>(QString("probe").size()); }
