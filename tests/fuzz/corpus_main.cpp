// Runs a fuzz target over its seed corpus once, as an ordinary test: every
// build holds each target to the inputs the repository keeps, with or
// without libFuzzer. Arguments: files, or folders whose files are inputs.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano);
// A target that needs set-up before its first input defines this, as libFuzzer allows.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char* argv[])
{
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    namespace fs = std::filesystem;
    std::vector<fs::path> entradas;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const fs::directory_entry& e : fs::directory_iterator(argv[i]))
                if (e.is_regular_file()) entradas.push_back(e.path());
        } else {
            entradas.push_back(argv[i]);
        }
    }
    if (entradas.empty()) {
        std::fprintf(stderr, "no hay entradas que probar\n");
        return 1;
    }
    for (const fs::path& p : entradas) {
        std::ifstream f(p, std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "no se puede leer '%s'\n", p.c_str());
            return 1;
        }
        const std::string datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(datos.data()), datos.size());
    }
    std::printf("%zu entradas sin fallo\n", entradas.size());
    return 0;
}
