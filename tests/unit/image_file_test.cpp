// The picture writer: encodings checked against independent references, and
// writes under the faults a user meets (a missing or read-only folder, a
// file-size limit), each run in a child process so that a limit or a dropped
// privilege stays there.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "session/image_file.h"
#include "session/system_error.h"

namespace {

// An opaque image of pseudo-random colours: no run or pattern for a codec to hide a mistake in.
QImage ImagenAleatoria(int ancho, int alto)
{
    QImage img(ancho, alto, QImage::Format_RGB32);
    std::uint32_t x = 12345;
    for (int f = 0; f < alto; ++f)
        for (int c = 0; c < ancho; ++c) {
            x = x * 1664525u + 1013904223u;  // Numerical Recipes' LCG
            img.setPixel(c, f, 0xFF000000u | (x >> 8));
        }
    return img;
}

// Binary PPM as the format defines it, written out by hand.
QByteArray PPMDeReferencia(const QImage& img)
{
    QByteArray r = "P6\n" + QByteArray::number(img.width()) + " " + QByteArray::number(img.height()) + "\n255\n";
    for (int f = 0; f < img.height(); ++f)
        for (int c = 0; c < img.width(); ++c) {
            const QRgb p = img.pixel(c, f);
            r.append(char(qRed(p))).append(char(qGreen(p))).append(char(qBlue(p)));
        }
    return r;
}

TEST(CodificaImagen, PPMComoElFormatoYPNGSinPerdida)
{
    for (const QImage& img : {ImagenAleatoria(512, 512), ImagenAleatoria(7, 3)}) {
        QByteArray datos;
        std::string motivo;
        ASSERT_TRUE(CodificaImagen(img, "PPM", datos, motivo)) << motivo;
        EXPECT_TRUE(datos == PPMDeReferencia(img)) << img.width();

        ASSERT_TRUE(CodificaImagen(img, "PNG", datos, motivo)) << motivo;
        EXPECT_TRUE(datos.startsWith("\x89PNG"));
        const QImage leida = QImage::fromData(datos, "PNG").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(leida, img) << img.width();
    }
}

TEST(CodificaImagen, UnFormatoDesconocidoOUnaImagenVaciaFallanConSuMotivo)
{
    QByteArray datos = "previo";
    std::string motivo;
    EXPECT_FALSE(CodificaImagen(ImagenAleatoria(4, 4), "XYZ", datos, motivo));
    EXPECT_FALSE(motivo.empty());
    EXPECT_TRUE(datos.isEmpty());
    motivo.clear();
    EXPECT_FALSE(CodificaImagen(QImage(), "PNG", datos, motivo));
    EXPECT_FALSE(motivo.empty());
}

std::vector<std::string> Listado(const std::string& carpeta)
{
    std::vector<std::string> r;
    if (DIR* d = ::opendir(carpeta.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) r.push_back(e->d_name);
        ::closedir(d);
    }
    std::sort(r.begin(), r.end());
    return r;
}

bool Lee(const std::string& ruta, QByteArray& datos)
{
    const int fd = ::open(ruta.c_str(), O_RDONLY);
    if (fd < 0) return false;
    datos.clear();
    char bloque[65536];
    for (ssize_t n; (n = ::read(fd, bloque, sizeof bloque)) > 0;) datos.append(bloque, n);
    ::close(fd);
    return true;
}

void Pon(const std::string& ruta, const QByteArray& datos, mode_t modo)
{
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0) << ruta;
    ASSERT_EQ(::write(fd, datos.constData(), datos.size()), datos.size());
    ASSERT_EQ(::fchmod(fd, modo), 0);
    ::close(fd);
}

// Root writes into any folder through CAP_DAC_OVERRIDE; without it a
// read-only folder refuses root as it refuses anyone.
void SinPrivilegiosDeCarpeta()
{
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capacidades[2]{};
    if (::syscall(SYS_capget, &cabecera, capacidades) != 0) return;
    capacidades[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    ::syscall(SYS_capset, &cabecera, capacidades);
}

struct Resultado {
    bool bien = false;
    std::string motivo;
};

// EscribeFicheroEntero in a child process: SIGXFSZ ignored so that a
// file-size limit shows as a short write and then EFBIG, as for a user's
// `ulimit -f`, instead of killing the process.
Resultado EscribeEnHijo(const std::string& ruta, const QByteArray& datos, rlim_t limite)
{
    int tubo[2];
    if (::pipe(tubo) != 0) return {false, "pipe"};
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        if (limite > 0) {
            const rlimit l{limite, limite};
            ::setrlimit(RLIMIT_FSIZE, &l);
        }
        SinPrivilegiosDeCarpeta();
        std::string motivo;
        const char bien = EscribeFicheroEntero(ruta, datos, motivo) ? '1' : '0';
        const std::string mensaje = bien + motivo;
        const bool enviado = ::write(tubo[1], mensaje.data(), mensaje.size()) == ssize_t(mensaje.size());
        ::_exit(enviado ? 0 : 1);
    }
    ::close(tubo[1]);
    std::string recibido;
    char bloque[256];
    for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;) recibido.append(bloque, n);
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0 || recibido.empty()) return {false, "el proceso hijo falló"};
    return {recibido[0] == '1', recibido.substr(1)};
}

struct EscribeFicheroEnteroTest : ::testing::Test {
    std::string dir;
    void SetUp() override
    {
        char plantilla[] = "/tmp/zelvano-escritura-XXXXXX";
        ASSERT_NE(::mkdtemp(plantilla), nullptr);
        dir = plantilla;
    }
    void TearDown() override
    {
        const std::string orden = "chmod -R u+w '" + dir + "' && rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0);
    }
};

TEST_F(EscribeFicheroEnteroTest, EscribeEnteroONadaYDiceElMotivo)
{
    const QByteArray datos = PPMDeReferencia(ImagenAleatoria(64, 64));  // 12,303 bytes
    const QByteArray largo(1 << 20, 'v');                                // longer than datos: no tail may survive
    const mode_t mascara = ::umask(022);
    ::umask(mascara);
    struct Caso {
        const char* nombre;
        const char* carpeta;      // a subfolder made first, or none
        mode_t modoCarpeta;
        bool carpetaEsFichero;    // the subfolder's name is a regular file instead
        const char* destino;      // relative to the test folder
        const QByteArray* previo; // the target's content before, or none
        rlim_t limite;            // RLIMIT_FSIZE in the writer, 0 for none
        int error;                // expected errno, 0 for success
    };
    const Caso casos[] = {
        {"nuevo", nullptr, 0, false, "a.ppm", nullptr, 0, 0},
        {"reemplaza entero", nullptr, 0, false, "a.ppm", &largo, 0, 0},
        {"carpeta inexistente", nullptr, 0, false, "no/a.ppm", nullptr, 0, ENOENT},
        {"camino por un fichero", "f", 0, true, "f/a.ppm", nullptr, 0, ENOTDIR},
        {"carpeta de solo lectura", "ro", 0555, false, "ro/a.ppm", &largo, 0, EACCES},
        {"carpeta de solo lectura, sin destino", "ro", 0555, false, "ro/a.ppm", nullptr, 0, EACCES},
        {"el destino es una carpeta", "d", 0755, false, "d", nullptr, 0, EISDIR},
        {"límite de tamaño", nullptr, 0, false, "a.ppm", nullptr, 4096, EFBIG},
        {"límite de tamaño, destino existente", nullptr, 0, false, "a.ppm", &largo, 4096, EFBIG},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        const std::string ruta = dir + "/" + c.destino;
        const std::string carpeta = ruta.substr(0, ruta.rfind('/'));
        if (c.carpeta) {
            const std::string sub = dir + "/" + c.carpeta;
            if (c.carpetaEsFichero) {
                Pon(sub, "no soy una carpeta", 0644);
            } else {
                ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
            }
        }
        if (c.previo) Pon(ruta, *c.previo, 0640);
        if (c.carpeta && !c.carpetaEsFichero) {
            ASSERT_EQ(::chmod((dir + "/" + c.carpeta).c_str(), c.modoCarpeta), 0);
        }
        const std::vector<std::string> antes = Listado(carpeta), antesRaiz = Listado(dir);

        const Resultado r = EscribeEnHijo(ruta, datos, c.limite);

        EXPECT_EQ(r.bien, c.error == 0) << r.motivo;
        QByteArray leido;
        struct stat info {};
        if (c.error == 0) {
            EXPECT_EQ(r.motivo, "");
            ASSERT_TRUE(Lee(ruta, leido));
            EXPECT_TRUE(leido == datos) << leido.size();
            ASSERT_EQ(::stat(ruta.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, c.previo ? 0640u : 0666u & ~mascara);
            std::vector<std::string> esperado = antes;
            if (!c.previo) esperado.push_back(c.destino);
            std::sort(esperado.begin(), esperado.end());
            EXPECT_EQ(Listado(carpeta), esperado);  // and no temporary file
        } else {
            EXPECT_EQ(r.motivo, std::strerror(c.error));
            EXPECT_EQ(Listado(carpeta), antes);  // nothing new, no temporary file
            EXPECT_EQ(Listado(dir), antesRaiz);
            if (c.previo) {
                ASSERT_TRUE(Lee(ruta, leido));
                EXPECT_TRUE(leido == *c.previo) << leido.size();
            } else if (c.error != EISDIR) {
                EXPECT_NE(::stat(ruta.c_str(), &info), 0);
            }
        }
    }
}

// Through symbolic links the file they name is replaced, beside it, and the
// links stay links: relative links from their own folder, absolute ones, a
// chain of both, and a link to a file not there yet. The writer tells the
// temporary file's name before creating it and clears it once it is gone.
TEST_F(EscribeFicheroEnteroTest, EscribeAtravesDeEnlacesSimbolicos)
{
    const QByteArray datos = PPMDeReferencia(ImagenAleatoria(8, 8));
    ASSERT_EQ(::mkdir((dir + "/real").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((dir + "/otra").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("../real/a.ppm", (dir + "/otra/rel.ppm").c_str()), 0);          // relative, dangling
    ASSERT_EQ(::symlink((dir + "/otra/rel.ppm").c_str(), (dir + "/abs.ppm").c_str()), 0);  // absolute, to a link
    struct {
        const char* ruta;
        const char* escrito;
    } casos[] = {{"/abs.ppm", "/real/a.ppm"}, {"/otra/rel.ppm", "/real/a.ppm"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        EXPECT_EQ(DestinoFinal(dir + c.ruta), dir + "/otra/../real/a.ppm");
        std::vector<std::string> avisos;
        std::string motivo;
        ASSERT_TRUE(EscribeFicheroEntero(dir + c.ruta, datos, motivo,
                                         [&](const char* t) { avisos.push_back(t ? t : "-"); }))
            << motivo;
        struct stat e {};
        ASSERT_EQ(::lstat((dir + c.ruta).c_str(), &e), 0);
        EXPECT_TRUE(S_ISLNK(e.st_mode));
        QByteArray leido;
        ASSERT_TRUE(Lee(dir + c.escrito, leido));
        EXPECT_TRUE(leido == datos);
        EXPECT_EQ(Listado(dir + "/real"), std::vector<std::string>{"a.ppm"});  // no temporary file left
        ASSERT_EQ(avisos.size(), 2u);
        EXPECT_EQ(avisos[0].rfind(dir + "/otra/../real/.a.ppm.zelvano-", 0), 0u) << avisos[0];
        EXPECT_EQ(avisos[1], "-");
    }
    EXPECT_EQ(DestinoFinal(dir + "/real/a.ppm"), dir + "/real/a.ppm");  // no link: itself
}

// A target that is no regular file, or one made read-only, is refused
// before anything is written, directly and through links: it stays what it
// was and no temporary file is left.
TEST_F(EscribeFicheroEnteroTest, RechazaLoQueNoEsUnFicheroNormalOEsDeSoloLectura)
{
    const QByteArray datos = PPMDeReferencia(ImagenAleatoria(8, 8));
    ASSERT_EQ(::mkfifo((dir + "/tubo").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("tubo", (dir + "/al-tubo").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/null", (dir + "/al-nulo").c_str()), 0);
    ASSERT_EQ(::symlink("bucle-b", (dir + "/bucle-a").c_str()), 0);
    ASSERT_EQ(::symlink("bucle-a", (dir + "/bucle-b").c_str()), 0);
    Pon(dir + "/leer.ppm", "la imagen de antes", 0444);
    ASSERT_EQ(::symlink("leer.ppm", (dir + "/al-leer").c_str()), 0);
    const struct {
        const char* destino;
        const char* motivo;
    } casos[] = {
        {"tubo", "no es un fichero normal"},       {"al-tubo", "no es un fichero normal"},
        {"al-nulo", "no es un fichero normal"},    {"bucle-a", nullptr},
        {"leer.ppm", "el fichero es de solo lectura"}, {"al-leer", "el fichero es de solo lectura"},
    };
    const std::vector<std::string> antes = Listado(dir);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.destino);
        std::string motivo;
        EXPECT_FALSE(EscribeFicheroEntero(dir + "/" + c.destino, datos, motivo));
        if (c.motivo) {
            EXPECT_NE(motivo.find(c.motivo), std::string::npos) << motivo;
        } else {
            EXPECT_EQ(motivo, std::strerror(ELOOP));
        }
        EXPECT_EQ(Listado(dir), antes);
    }
    struct stat e {};
    ASSERT_EQ(::stat((dir + "/tubo").c_str(), &e), 0);
    EXPECT_TRUE(S_ISFIFO(e.st_mode));
    ASSERT_EQ(::lstat((dir + "/bucle-a").c_str(), &e), 0);
    EXPECT_TRUE(S_ISLNK(e.st_mode));
    QByteArray leido;
    ASSERT_TRUE(Lee(dir + "/leer.ppm", leido));
    EXPECT_EQ(leido, "la imagen de antes");
    EXPECT_EQ(RutaVisible("/tmp/a\nb\x7f/" + std::string(100, 'c')), "/tmp/a?b?/" + std::string(100, 'c'));
}

TEST(EscribeDescriptor, TodoPorUnTuboNoBloqueanteYElMotivoDeUnFallo)
{
    // A non-blocking pipe takes at most its buffer per write: the rest must wait and follow.
    const QByteArray datos = PPMDeReferencia(ImagenAleatoria(300, 300));
    int tubo[2];
    ASSERT_EQ(::pipe2(tubo, O_NONBLOCK), 0);
    ::fcntl(tubo[0], F_SETFL, 0);
    QByteArray recibido;
    std::thread lector([&] {
        char bloque[4096];
        for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;) recibido.append(bloque, n);
    });
    std::string motivo;
    EXPECT_TRUE(EscribeDescriptor(tubo[1], datos, motivo)) << motivo;
    ::close(tubo[1]);
    lector.join();
    ::close(tubo[0]);
    EXPECT_TRUE(recibido == datos) << recibido.size();

    struct Caso { const char* nombre; int fd; int error; };
    const int lleno = ::open("/dev/full", O_WRONLY);  // every write: no space left
    ASSERT_GE(lleno, 0);
    const Caso casos[] = {{"disco lleno", lleno, ENOSPC}, {"descriptor no válido", -1, EBADF}};
    for (const Caso& c : casos) {
        motivo.clear();
        EXPECT_FALSE(EscribeDescriptor(c.fd, datos, motivo)) << c.nombre;
        EXPECT_EQ(motivo, std::strerror(c.error)) << c.nombre;
        // In a language asked for, whatever the process's locale.
        for (TIdioma idioma : {idEspanol, idIngles}) {
            EXPECT_FALSE(EscribeDescriptor(c.fd, datos, motivo, idioma)) << c.nombre;
            EXPECT_EQ(motivo, RazonDelSistema(c.error, idioma)) << c.nombre;
        }
    }
    ::close(lleno);
}

// The reasons a save meets, in each language: the C library's words, which
// it gives only under a locale of the language.
TEST(RazonDelSistema, LasDeUnGuardadoEnCadaIdioma)
{
    const struct {
        int error;
        const char* espanol;
        const char* ingles;
    } casos[] = {
        {ENOENT, "No existe el fichero o el directorio", "No such file or directory"},
        {EACCES, "Permiso denegado", "Permission denied"},
        {ENOSPC, "No queda espacio en el dispositivo", "No space left on device"},
        {EROFS, "Sistema de ficheros de sólo lectura", "Read-only file system"},
        {EISDIR, "Es un directorio", "Is a directory"},
        {ENOTDIR, "No es un directorio", "Not a directory"},
        {EFBIG, "Fichero demasiado grande", "File too large"},
        {EDQUOT, "Se ha excedido la cuota de disco", "Disk quota exceeded"},
        {EEXIST, "El fichero ya existe", "File exists"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(RazonDelSistema(c.error, idEspanol), c.espanol);
        EXPECT_EQ(RazonDelSistema(c.error, idIngles), c.ingles);
    }
    // One the table lacks: the C library's.
    EXPECT_EQ(RazonDelSistema(EHOSTUNREACH, idIngles), std::strerror(EHOSTUNREACH));
}

}  // namespace
