// TSesion::Ejecuta: each command to the session's own operation.
#include "session/command.h"

#include "session/session.h"

// Runs one command through the operation a front end's event would reach, and returns what changed
// and whether it was refused. Only a press, a drag or the opening of a lesson can be refused; the
// other kinds leave rechazado false.
TResultadoComando TSesion::Ejecuta(const TComando& c)
{
    TResultadoComando r;
    // Each operation tells its observer as it ends (a drag three times, as
    // the mouse's three events); what they told adds up here.
    cambiosDelComando_ = 0;
    {
        switch (c.tipo) {
        case coPisar:
            r.rechazado = !AlPisar(c.p);
            break;
        case coMover:
            AlMover(c.p, c.boton);
            break;
        case coSoltar:
            AlSoltar(c.p);
            break;
        case coMetrica:
            CambiaMetrica(c.metrica);
            break;
        case coFigura:
            EligeFigura(c.figura);
            break;
        case coRadio:
            PonTextoRadioBola(c.texto);
            break;
        case coConservar:
            PonConservar(c.si);
            break;
        case coBorrarFiguras:
            BorraConservadas();
            break;
        case coMapa:
            PonMapa(c.si);
            break;
        case coCuadricula:
            PonCuadricula(c.si);
            break;
        case coColores:
            // The colour is set only with conColor, so a command that just changes the mode keeps
            // the colour chosen before instead of taking the field's default 0.
            if (c.conColor) PonColorElegido(c.color);
            PonModoColor(c.modoColor);
            break;
        case coDeshacer:
            Deshaz();
            break;
        case coRehacer:
            Rehaz();
            break;
        case coArrastre:
            // The drag the mouse would make through those pixels.
            if (!AlPisar(c.p)) {
                // A refused press ends the drag here: with no figure begun, the move and the
                // release are not sent.
                r.rechazado = true;
                break;
            }
            AlMover(c.q, true);
            AlSoltar(c.q);
            break;
        case coIdioma:
            PonIdioma(c.idioma);
            break;
        case coBorrar:
            Borra();
            break;
        case coRecogeMapa:
            RecogeMapa();
            break;
        case coAbrirLeccion:
        case coAbrirEnlace: {
            // The lesson is read whole into a value before the session is touched, so a refusal
            // leaves the current lesson in place. The reader gets the session's language.
            const TLecturaLeccion lectura = c.tipo == coAbrirLeccion
                                                ? LeeLeccion(QByteArray::fromStdString(c.texto), idioma_)
                                                : LeccionDeEnlace(c.texto, idioma_);
            if (!lectura.leccion) {
                r.rechazado = true;
                r.motivo = lectura.error;
                break;
            }
            AbreLeccion(*lectura.leccion);
            break;
        }
        case coNuevaLeccion:
            NuevaLeccion();
            break;
        case coTextosLeccion:
            PonTextosLeccion(c.texto, c.notas);
            break;
        case coNotas:
            MuestraNotas(c.si);
            break;
        }
        // A refused press brings no reason of its own, so the information text, read after the
        // operation has run, supplies it; a lesson's error message, already in motivo, is kept.
        if (r.rechazado && r.motivo.empty()) r.motivo = informacion_;
    }
    // Read last, once every operation of the command has reported.
    r.cambios = cambiosDelComando_;
    return r;
}
