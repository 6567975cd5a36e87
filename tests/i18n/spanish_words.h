// The check that no Spanish is left in an English text: a small list of the
// Spanish words the program's texts use most, looked for as whole words,
// case aside, once what is Spanish by design is taken out: the command
// line's option names (--radio, --hoja), its values (the metrics' and the
// figure kinds' short names) and the readouts' keys (distancia=).
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "session/catalogue.h"

inline QStringList PalabrasEspanolasEn(QString texto)
{
    static const QStringList palabras = {
        "métrica", "métricas", "figura", "figuras", "bola", "bolas", "radio", "mapa", "hoja", "guardar",
        "imagen", "distancia", "línea", "linea", "segmento", "punto", "puntos", "dibujo", "dibujar", "conservar",
        "borrar", "fichero", "ampliación", "ampliar", "reducir", "cuadrícula", "deshacer", "rehacer", "salir",
        "editar", "información", "también", "llamada", "velocidad", "euclídea", "euclidiana", "denota",
        "ventana", "ratón", "raton", "pulse", "paso", "sesión", "código", "servidor", "navegador", "alumnos",
        "opción", "pestaña", "plano", "toro", "puerta", "tira", "meseta", "correos", "ascensor", "ajedrez",
        "sobre", "preferencias", "cortar", "copiar", "pegar", "idioma", "escala", "calculando", "aleatorio",
    };
    texto.remove(QRegularExpression(QStringLiteral("--[\\w-]+")));  // option names
    texto.remove(QRegularExpression(QStringLiteral("\\b\\w+=")));    // readout keys
    QStringList valores{"es", "en"};
    for (const TDescriptorMetrica& e : CatalogoMetricas) valores << QString::fromUtf8(e.nombre);
    for (const TEntradaFigura& f : CatalogoFiguras) valores << QString::fromUtf8(f.nombre);
    for (const QString& v : valores) texto.remove(QRegularExpression("\\b" + QRegularExpression::escape(v) + "\\b"));
    QStringList halladas;
    for (const QString& p : palabras) {
        const QRegularExpression palabra("(?<!\\w)" + QRegularExpression::escape(p) + "(?!\\w)",
                                         QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        if (texto.contains(palabra)) halladas << p;
    }
    return halladas;
}
