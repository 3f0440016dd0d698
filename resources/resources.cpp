// The program's pictures live in the resources that CMake adds to this
// library; this file only gives the library something to build.
namespace resources {
int PicturesLinked() { return 1; }
}  // namespace resources
