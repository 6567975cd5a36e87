// The teacher's side of the class, on the network thread: the list of
// students, the thumbnails' refresh, looking closer, showing a surface to
// the class and pausing it. The thumbnails are copied and packed on a
// worker (one task per teacher's page at a time, and none while that page
// has not read the last); everything else here is bookkeeping.
#include <QJsonArray>
#include <QJsonObject>
#include <QCryptographicHash>
#include <openssl/crypto.h>
#include <algorithm>
#include <utility>

#include "session/catalogue.h"
#include "session/image_file.h"
#include "session/lesson_file.h"
#include "session/snapshot_sheet.h"
#include "web/connection.h"
#include "web/texts.h"
#include "web/workers.h"

namespace {

using TReloj = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The class list and the thumbnails go this often at most: a change is on
// the teacher's page within this plus the time to pack and send it.
constexpr auto kRefresco = milliseconds(250);
// A student who sent an order this recently is drawing; idle after.
constexpr auto kDibujando = milliseconds(2000);
// Students gone kept in the list (greyed, with their last thumbnail) at most.
constexpr std::size_t kIdosRecordados = 64;
// Thumbnails copied and packed by one task: a millisecond or two of a worker.
constexpr std::size_t kMiniaturasPorTarea = MiniaturasPorTrama;

QString U(const std::string& s) { return QString::fromStdString(s); }

// A menu caption without its accelerator mark.
std::string SinAmpersand(std::string s)
{
    std::erase(s, '&');
    return s;
}

std::shared_ptr<TConexion> Viva(const std::weak_ptr<TConexion>& w)
{
    auto c = w.lock();
    return c && c->Admitida() ? c : nullptr;
}

}  // namespace

bool TConexion::ClaveBuena(const std::string& clave) const
{
    // Compared as digests, in constant time: neither the time taken nor the
    // length says how much of a guess was right.
    if (aula_.limites.claveProfesor.empty()) return false;
    const QByteArray a = QCryptographicHash::hash(QByteArray::fromStdString(clave), QCryptographicHash::Sha256);
    const QByteArray b = QCryptographicHash::hash(QByteArray::fromStdString(aula_.limites.claveProfesor), QCryptographicHash::Sha256);
    return CRYPTO_memcmp(a.constData(), b.constData(), static_cast<std::size_t>(a.size())) == 0;
}

int TAula::AlumnoEntra(const std::shared_ptr<TConexion>& c)
{
    const int n = ++ultimoAlumno;
    TAlumno& a = alumnos[n];
    a.conexion = c;
    a.miniatura = c->miniatura_;
    if (pausada) c->Envia(Json({{"t", "pausa"}, {"si", true}, {"texto", U(c->Dice(emiraalapizarra))}}));
    if (mostrando >= 0)
        if (const auto fuente = Viva(mostrada)) {
            fuente->Observa(c, PanelPizarra);
            c->Envia(Json({{"t", "pizarra"}, {"activa", true}, {"nombre", U(NombreMostrado(c->idioma_))}}));
        }
    return n;
}

void TAula::AlumnoSale(int alumno)
{
    const auto a = alumnos.find(alumno);
    if (a == alumnos.end()) return;
    a->second.conectado = false;
    a->second.conexion.reset();
    // The oldest gone make room once too many are kept.
    std::size_t idos = 0;
    for (const auto& [n, x] : alumnos) idos += !x.conectado;
    for (auto i = alumnos.begin(); idos > kIdosRecordados && i != alumnos.end();) {
        if (!i->second.conectado) {
            i = alumnos.erase(i);
            --idos;
        } else {
            ++i;
        }
    }
    if (mostrando == alumno) Muestra(-1, false, nullptr);
}

void TAula::ProfesorEntra(const std::shared_ptr<TConexion>& c)
{
    profesores.push_back(c);
    c->EnviaClase();
    c->PideMiniaturas();
    if (!refresco) refresco.emplace(red);
    if (!refrescando) {
        refrescando = true;
        refresco->expires_after(kRefresco);
        refresco->async_wait([this](boost::system::error_code e) {
            refrescando = false;
            if (!e) Refresca();
        });
    }
}

void TAula::ProfesorSale(TConexion* c)
{
    std::erase_if(profesores, [c](const std::weak_ptr<TConexion>& w) {
        const auto p = w.lock();
        return !p || p.get() == c;
    });
    if (const auto a = alumnos.find(c->mirando_); a != alumnos.end())
        if (const auto s = Viva(a->second.conexion)) s->DejaDeObservar(c, PanelMirar);
    if (mostrando == 0 && mostrada.lock().get() == c) Muestra(-1, false, nullptr);
    // With no teacher left, nobody could resume the class.
    const bool queda = std::any_of(profesores.begin(), profesores.end(), [](const auto& w) { return Viva(w) != nullptr; });
    if (!queda && pausada) Pausa(false);
}

std::string TAula::NombreDe(int alumno, TIdioma idioma) const
{
    if (alumno == 0) return Traduce(idioma, "Web", eprofesor);
    const auto a = alumnos.find(alumno);
    if (a != alumnos.end() && !a->second.nombre.empty()) return a->second.nombre;
    return Rellena(Traduce(idioma, "Web", eestudiante), {std::to_string(alumno)});
}

std::string TAula::NombreMostrado(TIdioma idioma) const { return anonima ? std::string() : NombreDe(mostrando, idioma); }

void TAula::Muestra(int alumno, bool anonima_, const std::shared_ptr<TConexion>& profesor)
{
    // What was shown stops first, on every page.
    const bool habia = mostrando >= 0;
    if (const auto fuente = mostrada.lock())
        for (const auto& [n, a] : alumnos)
            if (const auto c = a.conexion.lock()) fuente->DejaDeObservar(c.get(), PanelPizarra);
    mostrando = -1;
    mostrada.reset();
    std::shared_ptr<TConexion> fuente;
    if (alumno == 0) fuente = profesor;
    else if (const auto a = alumnos.find(alumno); alumno > 0 && a != alumnos.end()) fuente = Viva(a->second.conexion);
    if (alumno >= 0 && fuente) {
        mostrando = alumno;
        anonima = anonima_;
        mostrada = fuente;
    }
    for (const auto& [n, a] : alumnos) {
        const auto c = Viva(a.conexion);
        if (!c) continue;
        if (mostrando >= 0) {
            // The one shown sees its own surface already.
            if (n != mostrando) fuente->Observa(c, PanelPizarra);
            c->Envia(Json({{"t", "pizarra"}, {"activa", n != mostrando}, {"nombre", U(NombreMostrado(c->idioma_))}}));
        } else if (habia) {
            c->Envia(Json({{"t", "pizarra"}, {"activa", false}, {"nombre", ""}}));
        }
    }
    for (const auto& w : profesores)
        if (const auto p = Viva(w)) p->EnviaClase();
}

void TAula::Pausa(bool si)
{
    pausada = si;
    for (const auto& [n, a] : alumnos)
        if (const auto c = Viva(a.conexion))
            c->Envia(Json({{"t", "pausa"}, {"si", si}, {"texto", U(si ? c->Dice(emiraalapizarra) : std::string())}}));
    for (const auto& w : profesores)
        if (const auto p = Viva(w)) p->EnviaClase();
}

void TAula::EnviaLeccion(const QByteArray& leccion)
{
    TOrden o;
    o.tipo = TOrden::LeccionEnviada;
    o.texto = leccion.toStdString();
    for (const auto& [n, a] : alumnos)
        if (const auto c = Viva(a.conexion)) c->Encola(o);
}

void TAula::AnadeInstantanea(const QImage& imagen, const QByteArray& png, const QByteArray& leccion)
{
    galeria.push_back({++ultimaInstantanea, imagen, leccion});
    while (galeria.size() > static_cast<std::size_t>(GaleriaMaxima)) galeria.pop_front();
    const QByteArray trama = TramaGaleria("instantanea-" + std::to_string(ultimaInstantanea) + ".png", png);
    for (const auto& w : profesores)
        if (const auto p = Viva(w)) p->Pon(trama, false);
}

void TAula::Refresca()
{
    std::erase_if(profesores, [](const std::weak_ptr<TConexion>& w) { return Viva(w) == nullptr; });
    if (profesores.empty()) return;
    for (const auto& w : profesores) {
        const auto p = w.lock();
        p->EnviaClase();
        p->PideMiniaturas();
    }
    // The surfaces watched whose watchers caught up get their whole picture.
    for (const auto& [n, a] : alumnos)
        if (const auto c = Viva(a.conexion)) c->Arranca();
    if (const auto m = Viva(mostrada)) m->Arranca();
    refrescando = true;
    refresco->expires_after(kRefresco);
    refresco->async_wait([this](boost::system::error_code e) {
        refrescando = false;
        if (!e) Refresca();
    });
}

void TConexion::EnviaClase()
{
    const TReloj::time_point ahora = TReloj::now();
    QJsonArray lista;
    for (const auto& [n, a] : aula_.alumnos) {
        const char* estado = !a.conectado ? "desconectado" : ahora - a.ultimaOrden < kDibujando ? "dibujando" : "quieto";
        QJsonObject o{{"alumno", n}, {"nombre", U(aula_.NombreDe(n, idioma_))}, {"estado", estado}};
        o["metrica"] = a.metrica >= 0 && a.metrica < NumeroDeMetricas
                           ? U(SinAmpersand(Traduce(idioma_, "Catalogo", CatalogoMetricas[a.metrica].titulo)))
                           : QString();
        const TDescriptorFigura* f = a.figura >= 0 ? CatalogoFiguras.Busca(static_cast<TTipoFigura>(a.figura)) : nullptr;
        o["figura"] = f ? U(SinAmpersand(Traduce(idioma_, "Catalogo", f->titulo))) : QString();
        lista.append(o);
    }
    const QByteArray m = Json({{"t", "clase"},
                               {"alumnos", lista},
                               {"pausada", aula_.pausada},
                               {"mostrando", aula_.mostrando},
                               {"anonima", aula_.anonima},
                               {"mirando", mirando_}});
    if (m.toStdString() == claseEnviada_) return;
    claseEnviada_ = m.toStdString();
    Envia(m);
}

// The thumbnails changed since this page last got them, copied and packed
// on workers, a few to a task so that no task holds a worker long while
// the class drags; none while the last are on their way or the page is behind.
void TConexion::PideMiniaturas()
{
    if (miniaturasEnCurso_ > 0 || terminada_ || bytesEnSalida_ > limites_.bytesPendientes) return;
    struct TPedido {
        std::vector<std::pair<int, std::shared_ptr<TMiniatura>>> cuales;
        std::vector<std::pair<int, std::uint64_t>> versiones;
        QByteArray trama;
    };
    std::vector<std::shared_ptr<TPedido>> pedidos;
    for (const auto& [n, a] : aula_.alumnos) {
        if (!a.miniatura) continue;
        const std::uint64_t v = a.miniatura->Version();
        const auto enviada = versiones_.find(n);
        if (v == 0 || (enviada != versiones_.end() && enviada->second == v)) continue;
        if (pedidos.empty() || pedidos.back()->cuales.size() >= kMiniaturasPorTarea) pedidos.push_back(std::make_shared<TPedido>());
        pedidos.back()->cuales.emplace_back(n, a.miniatura);
    }
    std::erase_if(versiones_, [this](const auto& v) { return !aula_.alumnos.count(v.first); });
    std::weak_ptr<TConexion> yo = weak_from_this();
    boost::asio::io_context& red = aula_.red;
    for (const std::shared_ptr<TPedido>& p : pedidos) {
        ++miniaturasEnCurso_;
        aula_.trabajadores.Encarga([p, yo, &red] {
            std::vector<TMiniaturaAlumno> m(p->cuales.size());
            for (std::size_t k = 0; k < p->cuales.size(); ++k) {
                std::uint64_t v = 0;
                m[k].alumno = p->cuales[k].first;
                m[k].pixeles = p->cuales[k].second->Copia(v);
                p->versiones.emplace_back(p->cuales[k].first, v);
            }
            p->cuales.clear();
            p->trama = TramaMiniaturas(m);
            boost::asio::post(red, [yo, p] {
                const auto c = yo.lock();
                if (!c) return;
                --c->miniaturasEnCurso_;
                if (c->terminada_ || p->trama.isEmpty()) return;
                for (const auto& [n, v] : p->versiones) c->versiones_[n] = v;
                c->Pon(p->trama, false);
            });
        }, [] {}, TReloj::now() + kRefresco);
    }
}

// The gallery as one picture, made and packed on a worker: one at a time.
void TConexion::EnviaHoja()
{
    if (hojaEnCurso_) return;
    hojaEnCurso_ = true;
    auto imagenes = std::make_shared<std::vector<QImage>>();
    for (const TAula::TInstantanea& i : aula_.galeria) imagenes->push_back(i.imagen);
    auto trama = std::make_shared<QByteArray>();
    std::weak_ptr<TConexion> yo = weak_from_this();
    boost::asio::io_context& red = aula_.red;
    aula_.trabajadores.Encarga([imagenes, trama, yo, &red] {
        QByteArray png;
        std::string motivo;
        const QImage hoja = HojaDeInstantaneas(*imagenes);
        if (!hoja.isNull() && CodificaImagen(hoja, "PNG", png, motivo)) *trama = TramaFichero("galeria.png", png, false);
        imagenes->clear();
        boost::asio::post(red, [yo, trama] {
            const auto c = yo.lock();
            if (!c) return;
            c->hojaEnCurso_ = false;
            if (c->terminada_) return;
            if (trama->isEmpty())
                c->Envia(Json(Error(c->Dice(esinmemoriagaleria))));
            else
                c->Pon(*trama, false);
        });
    }, [] {}, TReloj::now() + milliseconds(1000));
}

void TConexion::AlOrdenProfesor(const TOrden& o)
{
    // A lesson file's pieces: the page's message rate bounds them, the
    // file's largest size what they add up to.
    if (o.tipo == TOrden::TrozoLeccion) {
        if (leccionRecibida_.size() + static_cast<qsizetype>(o.texto.size()) > TamanoMaximoLeccion) {
            leccionRecibida_.clear();
            Envia(Json(Error(Rellena(Dice(eficheroleccionlargo), {std::to_string(TamanoMaximoLeccion)}))));
            return;
        }
        leccionRecibida_.append(o.texto.data(), static_cast<qsizetype>(o.texto.size()));
        if (!o.si) return;
        const QByteArray leccion = std::exchange(leccionRecibida_, {});
        if (const TLecturaLeccion l = LeeLeccion(leccion, idioma_); !l.leccion) {
            Envia(Json(Error(Rellena(Dice(eleccionmala), {l.error}))));
            return;
        }
        aula_.EnviaLeccion(leccion);
        return;
    }
    // A click each: so many a second, twice as many in a burst.
    const TReloj::time_point ahora = TReloj::now();
    const double tasa = OrdenesProfesorPorSegundo;
    fichasProfesor_ = std::min(2 * tasa, fichasProfesor_ + std::chrono::duration<double>(ahora - recargaProfesor_).count() * tasa);
    recargaProfesor_ = ahora;
    if (fichasProfesor_ < 1) {
        Envia(Json(Error(Rellena(Dice(edemasiadasdelprofesor), {std::to_string(OrdenesProfesorPorSegundo)}))));
        return;
    }
    fichasProfesor_ -= 1;
    const auto alumnoVivo = [this](int n) -> std::shared_ptr<TConexion> {
        const auto a = aula_.alumnos.find(n);
        return a == aula_.alumnos.end() ? nullptr : Viva(a->second.conexion);
    };
    const auto noHay = [this](int n) { Envia(Json(Error(Rellena(Dice(enohayalumno), {std::to_string(n)})))); };
    switch (o.tipo) {
    case TOrden::Mirar: {
        std::shared_ptr<TConexion> nuevo;
        if (o.valor > 0 && !(nuevo = alumnoVivo(o.valor))) return noHay(o.valor);
        if (o.valor == 0) return noHay(o.valor);
        if (const auto viejo = alumnoVivo(mirando_)) viejo->DejaDeObservar(this, PanelMirar);
        mirando_ = nuevo ? o.valor : -1;
        if (nuevo) nuevo->Observa(shared_from_this(), PanelMirar);
        EnviaClase();
        return;
    }
    case TOrden::Mostrar:
        if (o.valor > 0 && !alumnoVivo(o.valor)) return noHay(o.valor);
        aula_.Muestra(o.valor, o.si, shared_from_this());
        return;
    case TOrden::Pausar:
        aula_.Pausa(o.si);
        return;
    case TOrden::EnviarLeccion:
        // The teacher's session writes its lesson; the answer hands it on.
        Encola(o);
        return;
    case TOrden::Instantanea: {
        // Taken by the surface's own session, after what it has waiting.
        const std::shared_ptr<TConexion> fuente = o.valor == 0 ? shared_from_this() : alumnoVivo(o.valor);
        if (!fuente || o.valor < 0) return noHay(o.valor);
        fuente->Encola(o);
        return;
    }
    case TOrden::Galeria:
        if (aula_.galeria.empty()) {
            Envia(Json(Error(Dice(egaleriavacia))));
            return;
        }
        if (o.valor == 1) {
            for (const TAula::TInstantanea& i : aula_.galeria)
                Pon(TramaFichero("instantanea-" + std::to_string(i.numero) + ".zelvano", i.leccion, false), false);
            return;
        }
        EnviaHoja();
        return;
    default:
        return;
    }
}
