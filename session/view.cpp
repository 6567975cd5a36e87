#include "session/view.h"

#include "session/catalogue.h"
#include "session/file_names.h"
#include "session/readouts.h"
#include "session/session.h"
#include "texts/recursoscadenas.h"

namespace {

// More ticks than this would fill the bar: the scale alone says enough.
constexpr int kMarcasMaximas = 40;

// An undo item's word, then the step's name when there is one.
std::string TituloPaso(TIdioma idioma, const char* palabra, const std::string& paso)
{
    std::string t = Traduce(idioma, "Textos", palabra);
    if (!paso.empty()) t += " " + paso;
    return t;
}

}  // namespace

TVistaMenus VistaDeMenus(const TSesion& s)
{
    TVistaMenus v;
    v.metrica = s.Metrica();
    v.figura = s.TipoFigura();
    v.figuras = &s.Figuras();
    v.conservar = s.Conservando();
    v.puedeBorrarFiguras = !s.FigurasConservadas().empty() || !s.Sitios().empty();
    v.mapa = s.MapaActivo();
    v.cuadricula = s.Cuadricula();
    v.modoColor = s.ModoColor();
    v.colorElegido = s.ColorElegido();
    const THistoria& h = s.Historia();
    v.puedeDeshacer = h.PuedeDeshacer();
    v.puedeRehacer = h.PuedeRehacer();
    v.hayNotas = !s.NotasLeccion().empty();
    v.notasMostradas = s.NotasMostradas();
    v.tituloLeccion = s.TituloLeccion();
    v.sinGuardar = s.SinGuardar();
    v.deshacer = TituloPaso(s.Idioma(), edeshacer, h.TextoDeshacer());
    v.rehacer = TituloPaso(s.Idioma(), erehacer, h.TextoRehacer());
    return v;
}

std::vector<TEntradaLeyenda> LeyendaDeFiguras(const TSesion& s)
{
    std::vector<TEntradaLeyenda> l;
    for (const TFiguraConservada& f : s.FigurasConservadas())
        l.push_back({f.color, Traduce(s.Idioma(), "Catalogo", CatalogoMetricas[f.metrica].titulo),
                     RotuloFigura(f, s.Idioma(), s.Figuras())});
    return l;
}

TVistaMapa VistaDelMapa(const TSesion& s)
{
    TVistaMapa v;
    v.titulo = Traduce(s.Idioma(), "Textos", emapadistancias);
    v.activo = s.MapaActivo();
    v.pendiente = s.MapaPendiente();
    v.progreso = s.ProgresoMapa();
    v.paso = s.PasoMapa();
    v.textoPaso = FormatoLectura(v.paso);
    v.rotuloPaso = Traduce(s.Idioma(), "Textos", emapapaso) + " " + v.textoPaso;
    v.textoCero = FormatoLectura(0);
    v.sinFinita = Traduce(s.Idioma(), "Textos", emapasinfinita);
    if (const TMapaDistancias* m = s.Mapa()) {
        v.hayMaximo = true;
        v.maximo = m->rango.maximo;
        v.textoMaximo = FormatoLectura(v.maximo);
        // A tick at each multiple of the step: where the level lines fall.
        if (v.maximo > 0 && v.maximo / v.paso <= kMarcasMaximas)
            for (int k = 1; k * v.paso <= v.maximo; ++k) v.marcas.push_back(k * v.paso / v.maximo);
    } else if (v.pendiente) {
        v.estado = Traduce(s.Idioma(), "Textos", emapacalculando) + " " +
                   std::to_string(static_cast<int>(v.progreso * 100)) + " %";
    } else {
        v.estado = Traduce(s.Idioma(), "Textos", emapapulse);
    }
    return v;
}

std::string NombreImagen(const TSesion& s) { return NombreFicheroImagen(s.Metrica(), s.Figura(), s.Idioma()); }

std::string NombreHoja(const TSesion& s) { return NombreFicheroHoja(s.Figura(), s.Idioma()); }

std::string NombreLeccion(const TSesion& s)
{
    return NombreFicheroLeccion(s.TituloLeccion(), s.Metrica(), s.Figura(), s.Idioma());
}
