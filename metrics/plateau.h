// The plateau metric: the closed square |x| <= 1, |y| <= 1 around the origin is
// raised, so a trip in or out of it costs 2 more than the Euclidean distance;
// points on the same level are at their Euclidean distance. In pixels of the
// default frame the square is columns and rows 205 to 307 (within 51.2 pixels
// of the origin pixel) and the step is 102.4 pixels.
#pragma once

#include "plane/types.h"

double DistanciaMeseta(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelMeseta(const TMarco& marco, TPoint p, TPoint q);
void DibujaMeseta(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio);

// The metric whole, for the catalogue (metrics/descriptor.h).
struct TDescriptorMetrica;
extern const TDescriptorMetrica DescriptorMeseta;

// The closed ball of a centre pixel and a world radius, worked out in whole
// pixels: the radius is rounded to rp = round(radio * 51.2) pixels and a pixel
// is painted in color when its Euclidean pixel distance from the centre, plus
// 102.4 if exactly one of the two lies in the square, is at most rp. Only the
// rectangle holding both the centre's rp-square and the plateau square is
// visited, each row written straight through its storage.
void BolaMeseta(const TContexto& contexto, TPoint centro, TColor32 color, double radio);

// The segment (tipo = tfSegmento) or the line (tfLinea) of p and q, d being
// their distance. Every such point lies on the straight line through p and q,
// so that line is walked one pixel per column (when it is wider than tall) or
// per row, and each point is kept when it passes the betweenness test within
// 1e-6 with the exact distance DistanciaActual: the segment's test, and for a
// line also the two extensions' tests. Points off the surface are skipped.
// Nothing is drawn for p = q. When DistanciaActual is DistanciaMeseta, a
// point is judged first by EstimaPasoMeseta and measured exactly only when
// the estimate cannot tell: the same pixels, without an extended root each.
void SegmentoYLineaMeseta(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double d);

// What a betweenness test of SegmentoYLineaMeseta comes to, judged from
// distances estimated in double: passes, fails, or too near a threshold to
// tell, when the exact distances must decide.
enum class TVeredictoMeseta { Pasa, NoPasa, Dudoso };
// That judgement for the point x of the segment (linea false) or the line of
// P and Q, d being their distance, as SegmentoYLineaMeseta walks it by
// columns (slope (Q.y - P.y) / (Q.x - P.x)). Pasa and NoPasa always agree
// with the exact test with DistanciaMeseta; Dudoso comes only within about
// 1e-12 of a threshold for points of the walk, sooner for points off it.
TVeredictoMeseta EstimaPasoMeseta(const TPuntoReal& P, const TPuntoReal& Q, const TPuntoReal& x, double d, bool linea);
