// What a front end shows of a session, worked out once for all of them: the
// choices' check marks and enabled items, the undo items' captions, the
// legend of the kept figures, the distance map's legend, and the picture
// files' proposed names. Plain values, in the session's language; the
// readouts' texts are the session's own (TextoCoordenadas and the rest).
//
// A front end applies a command (session/command.h), reads the parts the
// result's changes name, and shows them; a menu model reads TVistaMenus.
#pragma once

#include <string>
#include <vector>

#include "plane/types.h"
#include "session/figure_colours.h"

class TSesion;
class TCatalogoFiguras;
extern const TCatalogoFiguras CatalogoFiguras;

// The state of the menu items that follow the session.
struct TVistaMenus {
    TMetrica metrica = mEuclidea;         // the one checked in "Métricas"
    TTipoFigura figura = FiguraInicial;  // the one checked in "Preferencias"
    const TCatalogoFiguras* figuras = &CatalogoFiguras;  // the kinds "Preferencias" offers (the session's)
    bool conservar = false;               // "Conservar figuras" checked
    bool puedeBorrarFiguras = false;      // "Borrar figuras" enabled
    bool mapa = false;                    // "Mapa de distancias" checked
    bool cuadricula = false;              // "Cuadrícula" checked
    TModoColor modoColor = mcAleatorio;   // the colour way checked
    TColor32 colorElegido = 0;            // the swatch beside "Color de figura..."
    // "Deshacer" and "Rehacer": enabled when there is a step, captioned with
    // the item's word and the step's name ("Deshacer conservar figura").
    bool puedeDeshacer = false;
    // The lesson: "Notas de la lección" enabled when it has notes, checked
    // while the information box shows them; its title ("" when none), and
    // whether it changed since it was saved or opened (the title bar's mark).
    bool hayNotas = false;
    bool notasMostradas = false;
    std::string tituloLeccion;
    bool sinGuardar = false;
    bool puedeRehacer = false;
    std::string deshacer;
    std::string rehacer;
    friend bool operator==(const TVistaMenus&, const TVistaMenus&) = default;
};
TVistaMenus VistaDeMenus(const TSesion& s);

// One line of the kept figures' legend, first kept first: the figure's
// colour, its metric's name and what it is ("bola r=1.500").
struct TEntradaLeyenda {
    TColor32 color = 0;
    std::string metrica;
    std::string rotulo;
    friend bool operator==(const TEntradaLeyenda&, const TEntradaLeyenda&) = default;
};
std::vector<TEntradaLeyenda> LeyendaDeFiguras(const TSesion& s);

// The distance map's legend: the colour bar from 0 to the largest distance,
// a tick at each multiple of the step, the step's line, and what is going
// on while there is no map to read.
struct TVistaMapa {
    std::string titulo;  // "Mapa de distancias"
    bool activo = false;
    bool pendiente = false;  // being computed
    double progreso = 0;     // of the computation, 0 to 1
    double paso = 1;
    std::string textoPaso;   // the step in the readouts' format
    std::string rotuloPaso;  // "paso 1.000"
    std::string textoCero;   // the bar's bottom
    std::string sinFinita;   // what the neutral colour means
    bool hayMaximo = false;  // a map is shown
    double maximo = 0;
    std::string textoMaximo;  // the bar's top
    // Where the ticks fall, as fractions of the bar from its bottom (0) to
    // its top (1): none when there would be too many to read.
    std::vector<double> marcas;
    // "" while a map is shown, else "pulse en el dibujo" or "calculando 42 %".
    std::string estado;
};
TVistaMapa VistaDelMapa(const TSesion& s);

// The files proposed for the picture and for the sheet of metrics, in the
// session's language (session/file_names.h): "taxi-segmento.png",
// "hoja-segmento.png".
std::string NombreImagen(const TSesion& s);
std::string NombreHoja(const TSesion& s);
// The lesson's file, from its title or else as the picture's (NombreFicheroLeccion).
std::string NombreLeccion(const TSesion& s);
