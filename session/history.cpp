#include "session/history.h"

#include <utility>

#include "session/catalogue.h"
#include "session/readouts.h"
#include "texts/recursoscadenas.h"

TEstadoDibujo EstadoDibujo(const TEstadoSesion& e) { return {e.metrica, e.tipo, e.conservar, e.mapa, e.conservadas}; }

bool OtroEstadoDibujo(const TEstadoSesion& a, const TEstadoSesion& b)
{
    return a.metrica != b.metrica || a.tipo != b.tipo || a.conservar != b.conservar || a.mapa != b.mapa ||
           a.conservadas != b.conservadas;
}

TEstadoSesion EstadoAlDeshacer(const TEstadoSesion& actual, const TEstadoSesion& paso, const TCatalogoFiguras& figuras)
{
    TEstadoSesion e = actual;
    e.metrica = paso.metrica;
    e.tipo = paso.tipo;
    e.conservar = paso.conservar;
    e.mapa = paso.mapa;
    e.conservadas = paso.conservadas;
    if (BorraAlDeshacer(actual, paso)) {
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
    std::string nombre = NombrePaso(EstadoDibujo(*antes), EstadoDibujo(*despues), idioma);
    Agrega({std::move(antes), std::move(despues), std::move(nombre)});
}

void THistoria::AnotaEntero(std::shared_ptr<const TEstadoSesion> antes, std::shared_ptr<const TEstadoSesion> despues,
                            const char* nombre, TIdioma idioma)
{
    Agrega({std::move(antes), std::move(despues), Traduce(idioma, "Textos", nombre), nombre});
}

void THistoria::Agrega(TPaso paso)
{
    pasos_.resize(hechos_);
    pasos_.push_back(std::move(paso));
    if (pasos_.size() > static_cast<std::size_t>(PasosDeHistoria)) pasos_.erase(pasos_.begin());
    hechos_ = static_cast<int>(pasos_.size());
}

const TEstadoSesion* THistoria::Deshaz()
{
    if (!PuedeDeshacer()) return nullptr;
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
    if (antes.conservar != despues.conservar)
        return t(!despues.conservar ? epasoconservarno : masFiguras ? epasoconservar : epasoconservarsi);
    return t(masFiguras ? epasoconservar : epasoborrar);
}
