#include "web/connection.h"

#include <algorithm>

#include "web/texts.h"
#include "web/workers.h"

namespace {

using TReloj = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Wrong class codes a page may send before it is closed: enough for typing
// slips, too few to guess by trying.
constexpr int kCodigosErroneos = 5;
// Wrong codes from one address wait before the next is checked: this, doubled
// with each, up to the most (2,432 guesses a second become one every 30 s).
constexpr auto kFrenoCodigo = milliseconds(100);
constexpr auto kFrenoMaximo = milliseconds(30000);
// Addresses remembered for their wrong codes; past it, those whose wait
// is over are forgotten.
constexpr std::size_t kFrenosRecordados = 4096;
// How long a closed page has to answer the close before it is cut off.
constexpr auto kCierre = milliseconds(2000);
// Costly orders refused in a row to a page past its share, before it is
// taken for a flood and closed: a student clicking twice is only told.
constexpr int kRechazosCostosas = 32;
// The workers' deadlines (the earliest is drawn first). A batch is due this
// long after its oldest order came: drags are answered in the order they
// have waited.
constexpr auto kPlazoLote = milliseconds(100);
// A page just let in is due its first picture within this: a session's
// first task is its costliest (megabytes of new pictures), and a class that
// arrives at once would hold up the drags of those already in; the
// newcomers take the time the drags leave, and go first once this is up.
constexpr auto kPlazoInicio = milliseconds(2000);
// A costly order (a sheet takes seconds) behind every drag due before it.
constexpr auto kPlazoCostosa = milliseconds(1000);

// A picture the server draws and sends as a file: a sheet takes seconds.
// The lesson's file and link count as files. A lesson opened is never
// refused: it waits in the costly lane (it may bring a map), and what its
// pieces hold stays in the class's count of lessons while it waits.
bool EsFichero(const TOrden& o)
{
    return o.tipo == TOrden::Hoja || o.tipo == TOrden::Guardar || o.tipo == TOrden::Copiar ||
           o.tipo == TOrden::GuardarLeccion || o.tipo == TOrden::Enlace;
}

}  // namespace

TAula::TAula(boost::asio::io_context& red_, TTrabajadores& trabajadores_, const TLimitesWeb& limites_, int hilos)
    : red(red_), trabajadores(trabajadores_), limites(limites_),
      costosasALaVez(limites_.costosasALaVez > 0 ? limites_.costosasALaVez : std::max(1, hilos / 2))
{
}

bool TAula::CabeLeccion(const std::string& direccion, qint64 bytes) const
{
    const auto suyas = leccionesPorDireccion.find(direccion);
    const qint64 deLaDireccion = suyas == leccionesPorDireccion.end() ? 0 : suyas->second;
    return bytesLecciones + bytes <= limites.bytesLeccionesEnTotal &&
           deLaDireccion + bytes <= limites.bytesLeccionesPorDireccion;
}

void TAula::CuentaLeccion(const std::string& direccion, qint64 bytes)
{
    bytesLecciones += bytes;
    if ((leccionesPorDireccion[direccion] += bytes) <= 0) leccionesPorDireccion.erase(direccion);
}

void TAula::LiberaCostosa()
{
    --costosasEnCurso;
    while (costosasEnCurso < costosasALaVez && !esperandoCostosa.empty()) {
        const std::shared_ptr<TConexion> c = esperandoCostosa.front().lock();
        esperandoCostosa.pop_front();
        if (!c) continue;  // a page gone is skipped
        c->esperaCostosa_ = false;
        c->Arranca();
    }
}

TReloj::duration TFrenos::Espera(const std::string& direccion) const
{
    const auto f = porDireccion.find(direccion);
    return f == porDireccion.end() ? TReloj::duration::zero()
                                   : std::max(TReloj::duration::zero(), f->second.proximo - TReloj::now());
}

void TFrenos::Erroneo(const std::string& direccion)
{
    const TReloj::time_point ahora = TReloj::now();
    if (porDireccion.size() >= kFrenosRecordados && !porDireccion.count(direccion))
        std::erase_if(porDireccion, [&](const auto& f) { return f.second.proximo < ahora; });
    if (porDireccion.size() >= kFrenosRecordados && !porDireccion.count(direccion)) return;  // every one still waiting
    TFreno& f = porDireccion[direccion];
    const int fallos = std::min(f.fallos++, 20);
    f.proximo = ahora + std::min<TReloj::duration>(kFrenoMaximo, kFrenoCodigo * (1LL << fallos));
}

TConexion::TConexion(TAula& aula, std::string textos, TIdioma idioma, std::string direccion, TRol rol)
    : aula_(aula), limites_(aula.limites), rol_(rol), textos_(std::move(textos)), idioma_(idioma),
      direccion_(std::move(direccion)), admitida_(rol == TRol::Alumno && aula.limites.codigo.empty()), fichas_(2.0 * aula.limites.mensajesPorSegundo),
      ultimaRecarga_(TReloj::now()), inactiva_(aula.red), plazoCodigo_(aula.red), freno_(aula.red), vigia_(aula.red),
      cierre_(aula.red)
{
    fichasCostosas_ = 2.0 * limites_.costosasPorSesion;
    recargaCostosas_ = TReloj::now();
}

TConexion::~TConexion()
{
    aula_.bytesPorEnviar -= bytesEnSalida_;
    SueltaLeccion(bytesLeccion_);
}

void TConexion::SueltaLeccion(qint64 bytes)
{
    if (bytes <= 0) return;
    bytesLeccion_ -= bytes;
    aula_.CuentaLeccion(direccion_, -bytes);
}

std::string TConexion::Dice(const char* texto) const { return Traduce(idioma_, "Web", texto); }

void TConexion::Empieza()
{
    empezada_ = true;
    LeeCanal();
    Pon(QByteArray::fromStdString(textos_), true);
    textos_.clear();
    Vigila();
    if (admitida_) {
        Admite();
        return;
    }
    // The teacher's page sends its key unasked, at once.
    if (rol_ == TRol::Alumno) Envia(Json({{"t", "codigo"}, {"texto", QString::fromStdString(Dice(epidecodigo))}}));
    // Without the code the page holds no seat, and not for long.
    plazoCodigo_.expires_after(milliseconds(limites_.msCodigo));
    plazoCodigo_.async_wait([w = weak_from_this()](boost::system::error_code e) {
        if (auto c = w.lock(); c && !e && !c->admitida_)
            c->rol_ == TRol::Profesor ? c->Termina("clave", c->Dice(eclavetarde)) : c->Termina("codigo", c->Dice(ecodigotarde));
    });
}

void TConexion::Admite()
{
    admitida_ = true;
    plazoCodigo_.cancel();
    if (rol_ == TRol::Profesor) {
        // No seat: the class's seats are the students'.
        plaza_ = true;
        ReiniciaInactividad();
        aula_.ProfesorEntra(shared_from_this());
        Arranca();
        return;
    }
    // One page too many: told so, with the captions to say it in, and
    // closed with no session.
    if (aula_.sesiones >= limites_.maxSesiones) {
        Termina("completa", Dice(eaulacompleta));
        return;
    }
    plaza_ = true;
    aula_.sesionesPublicadas = ++aula_.sesiones;
    if (aula_.alCambiarSesiones) aula_.alCambiarSesiones(aula_.sesiones);
    ReiniciaInactividad();
    alumno_ = aula_.AlumnoEntra(shared_from_this());
    Arranca();
}

void TConexion::ReiniciaInactividad()
{
    // A teacher watching the class is not idle.
    if (limites_.msInactiva <= 0 || terminada_ || rol_ == TRol::Profesor) return;
    inactiva_.expires_after(milliseconds(limites_.msInactiva));
    inactiva_.async_wait([w = weak_from_this()](boost::system::error_code e) {
        auto c = w.lock();
        if (!c || e) return;
        const qint64 minutos = std::max<qint64>(1, (c->limites_.msInactiva + 30000) / 60000);
        c->Termina("inactiva", Rellena(c->Dice(esesioninactiva), {std::to_string(minutos)}));
    });
}

// Every so often: a write the page has not taken for too long (it reads
// nothing) cuts the connection off.
void TConexion::Vigila()
{
    if (perdida_) return;
    const auto periodo = milliseconds(std::clamp<qint64>(limites_.msEscritura / 4, 10, 1000));
    vigia_.expires_after(periodo);
    vigia_.async_wait([w = weak_from_this()](boost::system::error_code e) {
        auto c = w.lock();
        if (!c || e) return;
        if (c->escribiendo_ && TReloj::now() - c->inicioEscritura_ > milliseconds(c->limites_.msEscritura)) {
            c->terminada_ = true;
            c->AbortaCanal();
            return;
        }
        c->Vigila();
    });
}

void TConexion::Envia(const QByteArray& json)
{
    if (terminada_) return;
    // Answers wait while the page does not read (Arranca), so only notices
    // can pile up past the limit: a page that lets that many pile up is not reading.
    if (bytesEnSalida_ + json.size() > 8 * limites_.bytesPendientes + (1 << 20)) {
        terminada_ = true;
        AbortaCanal();
        return;
    }
    Pon(json, true);
}

void TConexion::Pon(const QByteArray& datos, bool texto)
{
    if (perdida_) return;
    const qint64 n = datos.size();
    bytesEnSalida_ += n;
    aula_.bytesPorEnviar += n;
    salida_.push_back({datos, texto});
    Escribe();
}

void TConexion::Escribe()
{
    if (escribiendo_ || perdida_) return;
    if (salida_.empty()) {
        if (cerrar_) {
            cerrar_ = false;
            CierraCanal(motivo_);
        }
        return;
    }
    escribiendo_ = true;
    inicioEscritura_ = TReloj::now();
    EscribeCanal(salida_.front().datos, salida_.front().texto, [w = weak_from_this()](bool ok) {
        auto c = w.lock();
        if (!c) return;
        c->escribiendo_ = false;
        const qint64 n = c->salida_.front().datos.size();
        c->salida_.pop_front();
        c->bytesEnSalida_ -= n;
        c->aula_.bytesPorEnviar -= n;
        if (!ok) return;
        c->aula_.bytesEnviados += static_cast<std::uint64_t>(n);
        c->Escribe();
        // A page that has read what was sent may get the next answer.
        c->Arranca();
    });
}

void TConexion::Termina(const char* motivo, const std::string& texto)
{
    if (terminada_) return;
    Envia(Json(Fin(motivo, texto)));
    ++aula_.despedidas[motivo];
    if (aula_.alDespedir) aula_.alDespedir(motivo, direccion_);
    terminada_ = true;
    inactiva_.cancel();
    plazoCodigo_.cancel();
    freno_.cancel();
    pendientes_.clear();
    costosas_.clear();
    costosasEnCola_ = 0;
    codigos_.clear();
    SueltaTrozos();
    SueltaLeccion(bytesLeccion_);
    motivo_ = motivo;
    cerrar_ = true;
    Escribe();
    // A page that does not read or answer the close is not waited for.
    cierre_.expires_after(kCierre);
    cierre_.async_wait([w = weak_from_this()](boost::system::error_code e) {
        if (auto c = w.lock(); c && !e) c->AbortaCanal();
    });
}

void TConexion::AlPerderse()
{
    if (perdida_) return;
    perdida_ = terminada_ = true;
    for (boost::asio::steady_timer* t : {&inactiva_, &plazoCodigo_, &freno_, &vigia_, &cierre_}) t->cancel();
    pendientes_.clear();
    SueltaTrozos();
    SueltaLeccion(bytesLeccion_);
    codigos_.clear();
    if (plaza_ && rol_ == TRol::Profesor) {
        plaza_ = false;
        aula_.ProfesorSale(this);
    } else if (plaza_) {
        plaza_ = false;
        aula_.sesionesPublicadas = --aula_.sesiones;
        if (aula_.alCambiarSesiones) aula_.alCambiarSesiones(aula_.sesiones);
        aula_.AlumnoSale(alumno_);
    }
    espectadores_.clear();
    if (AlCerrar) {
        // The server lets this go: not while this call is on the stack.
        auto cerrar = std::move(AlCerrar);
        AlCerrar = nullptr;
        boost::asio::post(aula_.red, std::move(cerrar));
    }
}

bool TConexion::DentroDelRitmo(bool ping)
{
    const TReloj::time_point ahora = TReloj::now();
    const double tasa = limites_.mensajesPorSegundo;
    fichas_ = std::min(2.0 * tasa, fichas_ + std::chrono::duration<double>(ahora - ultimaRecarga_).count() * tasa);
    ultimaRecarga_ = ahora;
    if (fichas_ >= 1) {
        fichas_ -= 1;
        return true;
    }
    if (ping) return false;
    // Dropped; said once a second at most, so that the answer is no flood.
    if (ahora - ultimoAvisoRitmo_ >= milliseconds(1000)) {
        ultimoAvisoRitmo_ = ahora;
        Envia(Json(Error(Rellena(Dice(edemasiadosmensajes), {std::to_string(limites_.mensajesPorSegundo)}))));
    }
    return false;
}

bool TConexion::AlPing()
{
    if (terminada_) return false;
    // Each ping is answered with a pong: past the rate, nothing more is.
    if (DentroDelRitmo(true)) return true;
    Termina("abuso", Dice(edemasiadospings));
    return false;
}

void TConexion::AlBinario()
{
    if (!terminada_ && DentroDelRitmo(false)) Envia(Json(Error("mensaje no válido: se esperaba texto JSON")));
}

void TConexion::AlTexto(const std::string& texto)
{
    if (terminada_ || !DentroDelRitmo(false)) return;
    const auto lectura = LeeOrden(QByteArrayView(texto.data(), static_cast<qsizetype>(texto.size())));
    if (const auto* error = std::get_if<std::string>(&lectura)) {
        Envia(Json(Error(*error)));
        return;
    }
    const TOrden& o = std::get<TOrden>(lectura);
    // What only the teacher's page may send: a student's page is told no,
    // and learns nothing else.
    if (EsDelProfesor(o) && rol_ != TRol::Profesor) {
        Envia(Json(Error("mensaje no válido: orden del profesor")));
        return;
    }
    if (o.tipo == TOrden::Codigo && rol_ == TRol::Alumno) {
        AlCodigo(o.texto);
        return;
    }
    if (o.tipo == TOrden::Clave) {
        if (admitida_)
            Envia(Json(Error("mensaje no válido: la clave ya se dio")));
        else
            AlCodigo(o.texto);
        return;
    }
    // The language may come before the class code: the server's words
    // follow it at once, the session once it starts. It is no activity.
    if (o.tipo == TOrden::Idioma) idioma_ = static_cast<TIdioma>(o.valor);
    if (!admitida_ && o.tipo != TOrden::Idioma) {
        Envia(Json(Error(rol_ == TRol::Profesor ? "mensaje no válido: falta la clave del profesor"
                                                : "mensaje no válido: falta el código de la clase")));
        return;
    }
    if (o.tipo != TOrden::Idioma) ReiniciaInactividad();
    ++aula_.ordenes;
    if (EsDelProfesor(o)) {
        AlOrdenProfesor(o);
        return;
    }
    if (o.tipo == TOrden::Nombre) {
        if (const auto a = aula_.alumnos.find(alumno_); a != aula_.alumnos.end()) a->second.nombre = o.texto;
        return;
    }
    if (rol_ == TRol::Alumno) {
        // While the class is paused a student's input is dropped: only the
        // end of a drag and the page's language go on.
        if (aula_.pausada && o.tipo != TOrden::Idioma && o.tipo != TOrden::Soltar && o.tipo != TOrden::Codigo) return;
        if (const auto a = aula_.alumnos.find(alumno_); a != aula_.alumnos.end() && o.tipo != TOrden::Idioma)
            a->second.ultimaOrden = TReloj::now();
    }
    if (o.tipo == TOrden::Trozo) {
        AlTrozo(o);
        return;
    }
    if (LlevaTrozos(o)) {
        TOrden conTrozos = o;
        if (JuntaTrozos(conTrozos)) Encola(conTrozos);
        return;
    }
    Encola(o);
}

// The pieces are held here, on the network thread, where the class counts
// them: a page holds one lesson's at most, an address and the server so
// many bytes in all. Any fault drops the page's pieces.
void TConexion::SueltaTrozos()
{
    SueltaLeccion(bytesTrozos_);
    trozos_ = {};
    bytesTrozos_ = 0;
}

void TConexion::AlTrozo(const TOrden& o)
{
    const auto descarta = [this](const std::string& mensaje) {
        SueltaTrozos();
        Envia(Json(Error(mensaje)));
    };
    if (o.valor == 0) {  // a lesson starts again
        SueltaTrozos();
    } else if (o.valor != static_cast<int>(trozos_.size())) {
        return descarta(Rellena(Dice(etrozosdesordenados), {std::to_string(trozos_.size()), std::to_string(o.valor)}));
    }
    const qint64 mas = static_cast<qint64>(o.texto.size());
    if (bytesTrozos_ + mas > TextoLeccionMaximo)
        return descarta(Rellena(Dice(eleccionlarga), {std::to_string(TextoLeccionMaximo)}));
    if (!aula_.CabeLeccion(direccion_, mas)) return descarta(Dice(eleccionesllenas));
    trozos_.push_back(o.texto);
    bytesTrozos_ += mas;
    bytesLeccion_ += mas;
    aula_.CuentaLeccion(direccion_, mas);
}

// The pieces so far joined into o's text, when they are as many as it
// names; they stay counted until the order goes to a worker.
bool TConexion::JuntaTrozos(TOrden& o)
{
    const int llegados = static_cast<int>(trozos_.size());
    if (o.valor != llegados) {
        SueltaTrozos();
        Envia(Json(Error(Rellena(Dice(etrozosdesordenados), {std::to_string(llegados), std::to_string(o.valor)}))));
        return false;
    }
    o.texto.reserve(static_cast<std::size_t>(bytesTrozos_));
    for (const std::string& t : trozos_) o.texto += t;
    trozos_ = {};
    bytesTrozos_ = 0;  // counted in bytesLeccion_ still, as o's
    return true;
}

void TConexion::AlCodigo(const std::string& codigo)
{
    if (admitida_ || static_cast<int>(codigos_.size()) >= kCodigosErroneos) return;
    codigos_.push_back(codigo);
    PruebaCodigos();
}

// The codes in turn, each once the address's throttle lets it: every
// connection of one address waits for the same time.
void TConexion::PruebaCodigos()
{
    while (!probando_ && !codigos_.empty() && !terminada_ && !admitida_) {
        TFrenos& frenos = rol_ == TRol::Profesor ? aula_.frenosClave : aula_.frenos;
        const TReloj::duration espera = frenos.Espera(direccion_);
        if (espera > TReloj::duration::zero()) {
            probando_ = true;
            freno_.expires_after(espera);
            freno_.async_wait([w = weak_from_this()](boost::system::error_code e) {
                auto c = w.lock();
                if (!c || e) return;
                c->probando_ = false;
                c->PruebaCodigos();
            });
            return;
        }
        const std::string codigo = std::move(codigos_.front());
        codigos_.pop_front();
        const bool profesor = rol_ == TRol::Profesor;
        if (profesor ? ClaveBuena(codigo) : codigo == limites_.codigo) {
            frenos.Bueno(direccion_);
            codigos_.clear();
            Admite();
            return;
        }
        frenos.Erroneo(direccion_);
        if (++codigosErroneos_ >= kCodigosErroneos) {
            profesor ? Termina("clave", Dice(eclaveagotada)) : Termina("codigo", Dice(ecodigoagotado));
            return;
        }
        if (profesor)
            Envia(Json({{"t", "clave"}, {"texto", QString::fromStdString(Dice(eclaveerronea))}}));
        else
            Envia(Json({{"t", "codigo"}, {"texto", QString::fromStdString(Dice(ecodigoerroneo))}}));
    }
}

bool TConexion::EsCostosa(const TOrden& o) const
{
    switch (o.tipo) {
    case TOrden::Hoja:
    case TOrden::Guardar:
    case TOrden::Copiar:
    case TOrden::AbrirLeccion:  // may bring a map
    case TOrden::AbrirEnlace:
    case TOrden::LeccionEnviada:
        return true;
    case TOrden::Mapa:
        return o.si;
    // With the map on, a new map for each press, metric and step.
    case TOrden::Pisar:
    case TOrden::Metrica:
    case TOrden::Radio:
        return mapa_;
    default:
        return false;
    }
}

void TConexion::Encola(const TOrden& o)
{
    const bool costosa = EsCostosa(o);
    // Only files are refused past the page's share: a map (turned on, or
    // new for a press) waits in the costly lane, but is never lost.
    // A page's share: so many waiting, and so many a second (twice as
    // many in a burst), however fast the workers refuse or make them.
    const bool cuenta = EsFichero(o);
    if (cuenta) {
        const TReloj::time_point ahora = TReloj::now();
        const double tasa = limites_.costosasPorSesion;
        fichasCostosas_ = std::min(2 * tasa, fichasCostosas_ + std::chrono::duration<double>(ahora - recargaCostosas_).count() * tasa);
        recargaCostosas_ = ahora;
        if (costosasEnCola_ >= limites_.costosasPorSesion || fichasCostosas_ < 1) {
            if (++rechazosCostosas_ > kRechazosCostosas) {
                Termina("abuso", Dice(edemasiadasordenes));
                return;
            }
            Envia(Json(Error(Rellena(Dice(edemasiadascostosas), {std::to_string(limites_.costosasPorSesion)}))));
            return;
        }
        fichasCostosas_ -= 1;
        rechazosCostosas_ = 0;
    }
    if (o.tipo == TOrden::Mapa) mapa_ = o.si;
    // A lesson may bring the map: its presses count as costly until the page says.
    if (o.tipo == TOrden::AbrirLeccion || o.tipo == TOrden::AbrirEnlace || o.tipo == TOrden::LeccionEnviada) mapa_ = true;
    if (o.tipo == TOrden::NuevaLeccion) mapa_ = false;
    if (pendientes_.empty()) desde_ = TReloj::now();
    if (!pendientes_.empty() && SeFunden(pendientes_.back(), o)) {
        pendientes_.back() = o;  // moves: never costly
    } else {
        pendientes_.push_back(o);
        costosas_.push_back(costosa);
    }
    if (cuenta) ++costosasEnCola_;
    if (static_cast<int>(pendientes_.size()) > limites_.ordenesEnCola) {
        Termina("abuso", Dice(edemasiadasordenes));
        return;
    }
    Arranca();
}

void TConexion::Arranca()
{
    if (esperaCostosa_) return;  // its place in the class's queue comes first
    if (terminada_ || !empezada_ || !plaza_ || ocupada_ || (iniciada_ && pendientes_.empty() && !FotoPendiente())) return;
    // The page has not read the last answers: the session's changes wait
    // and merge there, and go in one answer once it has.
    if (bytesEnSalida_ > limites_.bytesPendientes) return;
    if (!iniciada_) {
        // The first task only starts the session: orders wait for the next.
        iniciada_ = true;
        Encarga({}, true, false);
        return;
    }
    // Nothing to carry out, but a whole picture for those who watch.
    if (pendientes_.empty()) {
        desde_ = TReloj::now();
        Encarga({}, false, false);
        return;
    }
    // The cheap orders before the first costly one; or that one alone, once
    // the class has a costly place for it.
    const auto primera = std::find(costosas_.begin(), costosas_.end(), true);
    if (primera != costosas_.begin()) {
        const auto k = primera - costosas_.begin();
        std::vector<TOrden> lote(pendientes_.begin(), pendientes_.begin() + k);
        pendientes_.erase(pendientes_.begin(), pendientes_.begin() + k);
        costosas_.erase(costosas_.begin(), primera);
        Encarga(std::move(lote), false, false);
        return;
    }
    if (aula_.costosasEnCurso >= aula_.costosasALaVez) {
        esperaCostosa_ = true;
        aula_.esperandoCostosa.push_back(weak_from_this());
        return;
    }
    ++aula_.costosasEnCurso;
    std::vector<TOrden> lote{pendientes_.front()};
    pendientes_.erase(pendientes_.begin());
    costosas_.erase(costosas_.begin());
    if (EsFichero(lote.front())) --costosasEnCola_;
    Encarga(std::move(lote), false, true);
}

void TConexion::Encarga(std::vector<TOrden> lote, bool inicio, bool costosa)
{
    // A lesson's text is the worker's now: bounded by the workers, not by the class's count.
    for (const TOrden& o : lote)
        if (LlevaTrozos(o)) SueltaLeccion(static_cast<qint64>(o.texto.size()));
    ocupada_ = true;
    costosa_ = costosa;
    // The first task makes the session too (megabytes of pictures to fault
    // in: a worker's time, not the network thread's). The answer comes back
    // to the network thread straight from the worker, and is dropped there
    // if the connection is gone by then; the session, made or not, goes
    // back with it.
    auto t = std::make_shared<TTanda>();
    t->sesion = sesion_;
    t->miniatura = miniatura_;
    t->ordenes = std::move(lote);
    t->foto = FotoPendiente();
    t->lecturas = std::any_of(espectadores_.begin(), espectadores_.end(),
                              [](const TEspectador& e) { return e.panel == PanelMirar; });
    const int alumno = alumno_;
    const auto ahora = TReloj::now();
    const auto plazo = inicio ? ahora + kPlazoInicio : costosa ? ahora + kPlazoCostosa : desde_ + kPlazoLote;
    std::weak_ptr<TConexion> yo = weak_from_this();
    boost::asio::io_context& red = aula_.red;
    // The task hands all it holds to the answer it posts, and has no luego:
    // the workers need not wake the thread that owns them, and what is let
    // go on the worker after the post is empty.
    aula_.trabajadores.Encarga([t, inicio, yo, &red, costosa, &aula = aula_, alumno]() mutable {
        if (!t->sesion) t->sesion = std::make_shared<TSesionPagina>(t->miniatura);
        t->respuesta = inicio ? t->sesion->Inicio() : t->sesion->Ejecuta(t->ordenes);
        if (t->foto) t->fotoCompleta = t->sesion->Foto();
        if (t->lecturas && (t->foto || t->respuesta.lecturas)) t->textoLecturas = t->sesion->Lecturas(alumno);
        boost::asio::post(red, [yo = std::move(yo), t = std::move(t), costosa, &aula] {
            if (auto c = yo.lock())
                c->Entrega(*t);
            else if (costosa)
                aula.LiberaCostosa();  // its page is gone: the place is free
        });
    }, nullptr, plazo);
}

void TConexion::Entrega(const TTanda& t)
{
    ocupada_ = false;
    sesion_ = t.sesion;
    if (costosa_) {
        costosa_ = false;
        aula_.LiberaCostosa();
    }
    if (terminada_) return;
    const TRespuesta& r = t.respuesta;
    for (const QByteArray& texto : r.textos) Pon(texto, true);
    for (const QByteArray& b : r.binarios) Pon(b, false);
    if (const auto a = aula_.alumnos.find(alumno_); a != aula_.alumnos.end()) {
        a->second.metrica = r.metrica;
        a->second.figura = r.figura;
    }
    Reparte(t);
    if (!r.pngInstantanea.isEmpty()) aula_.AnadeInstantanea(r.instantanea, r.pngInstantanea, r.leccionInstantanea);
    if (!r.leccion.isEmpty() && rol_ == TRol::Profesor) aula_.EnviaLeccion(r.leccion);
    Arranca();
}

bool TConexion::FotoPendiente() const
{
    return std::any_of(espectadores_.begin(), espectadores_.end(), [this](const TEspectador& e) {
        const auto c = e.c.lock();
        return e.foto && c && !c->terminada_ && c->bytesEnSalida_ <= limites_.bytesPendientes;
    });
}

void TConexion::Observa(const std::shared_ptr<TConexion>& quien, std::uint8_t panel)
{
    DejaDeObservar(quien.get(), panel);
    espectadores_.push_back({quien, panel, true});
    Arranca();
}

void TConexion::DejaDeObservar(const TConexion* quien, std::uint8_t panel)
{
    std::erase_if(espectadores_, [&](const TEspectador& e) {
        const auto c = e.c.lock();
        return !c || (c.get() == quien && e.panel == panel);
    });
}

// What the batch drew, to those who watch: a whole picture to each that
// waits for one (and can take it), else the rectangles the page got; one
// frame made for all of a panel, shared.
void TConexion::Reparte(const TTanda& t)
{
    if (espectadores_.empty()) return;
    const QByteArray& delta = t.respuesta.binarios.back();
    const bool hayCambio = delta.size() > 8;  // a frame with rectangles
    QByteArray paneles[3], fotos[3];
    const auto trama = [&](QByteArray* cache, std::uint8_t panel, const QByteArray& d) -> const QByteArray& {
        if (cache[panel].isEmpty()) cache[panel] = TramaPanel(panel, alumno_, d);
        return cache[panel];
    };
    std::erase_if(espectadores_, [&](TEspectador& e) {
        const auto c = e.c.lock();
        if (!c || c->terminada_) return true;
        if (e.foto) {
            if (!t.fotoCompleta.isEmpty() && c->bytesEnSalida_ <= limites_.bytesPendientes) {
                c->Pon(trama(fotos, e.panel, t.fotoCompleta), false);
                if (!t.textoLecturas.isEmpty() && e.panel == PanelMirar) c->Pon(t.textoLecturas, true);
                e.foto = false;
            }
            return false;
        }
        // Behind: what it has not read is enough; a whole picture once it has.
        if (c->bytesEnSalida_ > limites_.bytesPendientes) {
            e.foto = true;
            return false;
        }
        if (hayCambio) c->Pon(trama(paneles, e.panel, delta), false);
        if (!t.textoLecturas.isEmpty() && e.panel == PanelMirar) c->Pon(t.textoLecturas, true);
        return false;
    });
}
