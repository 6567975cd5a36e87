/*
 * Keeps the steps of undo and redo and works out the state each leads to. Anota and AnotaEntero
 * store pairs of states through Agrega, Deshaz and Rehaz move the counter hechos_ over that list
 * and hand back one side of a pair, and EstadoAlDeshacer merges such a state into the current one.
 * hechos_ stays between 0 and the number of steps: the step just before it is the next to undo,
 * the one at it the next to redo.
 */
#include "session/history.h"

#include <utility>

#include "session/catalogue.h"
#include "session/readouts.h"
#include "texts/recursoscadenas.h"

TEstadoDibujo EstadoDibujo(const TEstadoSesion& e)
{
    // Filled by position, so the order must match TEstadoDibujo's fields. The same six fields are
    // compared in OtroEstadoDibujo and copied in EstadoAlDeshacer; a new undoable field belongs in
    // all three.
    return {e.metrica, e.tipo, e.conservar, e.mapa, e.conservadas, e.sitios};
}

bool OtroEstadoDibujo(const TEstadoSesion& a, const TEstadoSesion& b)
{
    return a.metrica != b.metrica || a.tipo != b.tipo || a.conservar != b.conservar || a.mapa != b.mapa ||
           a.conservadas != b.conservadas || a.sitios != b.sitios;
}

TEstadoSesion EstadoAlDeshacer(const TEstadoSesion& actual, const TEstadoSesion& paso, const TCatalogoFiguras& figuras)
{
    TEstadoSesion e = actual;
    e.metrica = paso.metrica;
    e.tipo = paso.tipo;
    e.conservar = paso.conservar;
    e.mapa = paso.mapa;
    e.conservadas = paso.conservadas;
    e.sitios = paso.sitios;
    // The figure of the sites, when the surface shows one, is drawn again
    // with the sites of paso, the last one's pixels its own.
    const bool deSitios = actual.muestra != msBorrado && figuras.De(actual.tipoDibujado).puntos == TPuntosFigura::Sitios;
    if (deSitios && actual.sitios != paso.sitios && !paso.sitios.empty()) {
        e.muestra = msFigura;
        // Both points go to the last restored site: undoing from three sites to two puts them on
        // the second.
        e.inicial = e.final = paso.sitios.back();
        e.figuraYaConservada = false;
    }
    // An erased surface shows paso's figure of its sites, when paso showed one.
    const bool pasoDeSitios = paso.muestra != msBorrado && figuras.De(paso.tipoDibujado).puntos == TPuntosFigura::Sitios;
    if (actual.muestra == msBorrado && pasoDeSitios && actual.sitios != paso.sitios && !BorraAlDeshacer(actual, paso)) {
        e.muestra = paso.muestra;
        e.sinEjes = false;
        e.tipoDibujado = paso.tipoDibujado;
        e.inicial = paso.inicial;
        e.final = paso.final;
        e.radio = paso.radio;
        e.colorFigura = paso.colorFigura;
        e.figuraYaConservada = paso.figuraYaConservada;
    }
    if (BorraAlDeshacer(actual, paso) || (deSitios && paso.sitios.empty())) {
        e = ConSuperficieBorrada(std::move(e));
        const TDescriptorFigura& figura = figuras.De(e.tipo);
        e.sinEjes = figura.leeConstante && figura.leeConstante(e.textoRadio).erroneo;
    }
    return e;
}

bool BorraAlDeshacer(const TEstadoSesion& actual, const TEstadoSesion& paso)
{
    return paso.metrica != actual.metrica || paso.conservadas != actual.conservadas;
}

void THistoria::Anota(std::shared_ptr<const TEstadoSesion> antes, std::shared_ptr<const TEstadoSesion> despues,
                      TIdioma idioma)
{
    // Named before the moves below, which leave antes and despues null.
    std::string nombre = NombrePaso(EstadoDibujo(*antes), EstadoDibujo(*despues), idioma);
    Agrega({std::move(antes), std::move(despues), std::move(nombre)});
}

void THistoria::AnotaEntero(std::shared_ptr<const TEstadoSesion> antes, std::shared_ptr<const TEstadoSesion> despues,
                            const char* nombre, TIdioma idioma)
{
    // The pointer itself is kept for Renombra, so the text must outlive the step; being non-null,
    // it also marks the step as whole.
    Agrega({std::move(antes), std::move(despues), Traduce(idioma, "Textos", nombre), nombre});
}

void THistoria::Agrega(TPaso paso)
{
    // With five steps and two undone, hechos_ is 3: the last two are dropped and the new step
    // becomes the fourth.
    pasos_.resize(hechos_);
    pasos_.push_back(std::move(paso));
    if (pasos_.size() > static_cast<std::size_t>(PasosDeHistoria)) pasos_.erase(pasos_.begin());
    hechos_ = static_cast<int>(pasos_.size());
}

const TEstadoSesion* THistoria::Deshaz()
{
    if (!PuedeDeshacer()) return nullptr;
    // The step keeps its share in the state, so the pointer must not be relied on once Agrega or
    // Vacia has dropped the step.
    return pasos_[--hechos_].antes.get();
}

const TEstadoSesion* THistoria::Rehaz()
{
    if (!PuedeRehacer()) return nullptr;
    return pasos_[hechos_++].despues.get();
}

void THistoria::Renombra(TIdioma idioma)
{
    for (TPaso& p : pasos_)
        p.nombre = p.fuente ? Traduce(idioma, "Textos", p.fuente)
                            : NombrePaso(EstadoDibujo(*p.antes), EstadoDibujo(*p.despues), idioma);
}

void THistoria::Vacia()
{
    pasos_.clear();
    hechos_ = 0;
}

const std::string& THistoria::TextoDeshacer() const
{
    // A static string gives the returned reference something lasting to refer to when there is no
    // step.
    static const std::string kNinguno;
    return PuedeDeshacer() ? pasos_[hechos_ - 1].nombre : kNinguno;
}

const std::string& THistoria::TextoRehacer() const
{
    static const std::string kNinguno;
    return PuedeRehacer() ? pasos_[hechos_].nombre : kNinguno;
}

std::string NombrePaso(const TEstadoDibujo& antes, const TEstadoDibujo& despues, TIdioma idioma)
{
    const auto t = [idioma](const char* fuente) { return Traduce(idioma, "Textos", fuente); };
    // One action changes one of these, except a change of metric that drops
    // the kept figures with the frame: the metric names it.
    if (antes.metrica != despues.metrica)
        return Rellena(t(epasometrica), {Traduce(idioma, "Catalogo", CatalogoMetricas[despues.metrica].titulo)});
    if (antes.tipo != despues.tipo)
        return Rellena(t(epasofigura), {Traduce(idioma, "Catalogo", EntradaFigura(despues.tipo).titulo)});
    if (antes.mapa != despues.mapa) return t(despues.mapa ? epasomapasi : epasomapano);
    const bool masFiguras = despues.conservadas.size() > antes.conservadas.size();
    if (despues.sitios.size() > antes.sitios.size()) return t(epasositio);
    // Switching this on may also add a kept figure in the same action; the step is then named for
    // that figure.
    if (antes.conservar != despues.conservar)
        return t(!despues.conservar ? epasoconservarno : masFiguras ? epasoconservar : epasoconservarsi);
    return t(masFiguras ? epasoconservar : epasoborrar);
}
