#pragma once
// What every timing program shares: processor time, and how growth is judged. A ratio of two
// sizes against a fixed bound was noise on a busy machine; the exponent fitted over three or more
// sizes, each at least four times the one before, on the processor time of the best of several
// rounds, is not: linear work fits 1.0, work that grows with the square of the rows 2.0.
#include <QString>
#include <functional>
#include <vector>

namespace zqv::banco {

// The fitted exponent past which growth fails.
constexpr double kExponenteMaximo = 1.2;
// Sizes that a fitted exponent needs: at least this many, each this many times the one before.
constexpr int kTamanosMinimos = 3;
constexpr double kFactorMinimo = 4.0;

// Processor seconds, user and system, this process has used so far.
double Cpu_Propio();
// The same for its finished and waited-for children.
double Cpu_Hijos();

// Sizes given as "2000,8000,32000", in the order given; empty when one is not a whole number
// above 0.
std::vector<int> Lee_Tamanos(const QString& texto);
// Whether the sizes, sorted, allow an exponent to be fitted; the reason when they do not.
bool Tamanos_Ajustables(const std::vector<int>& tamanos, QString* motivo);

// Whether the sizes read from the command line may be measured. When bien is false, the sizes
// are empty, or, with juzgar, they do not allow an exponent to be fitted, it tells why (naming the
// option) and how the program is used, on stderr; otherwise it sorts them.
bool Acepta_Tamanos(bool bien, std::vector<int>* tamanos, bool juzgar, const char* opcion, const char* uso);

// The slope of log(tiempo) over log(tamano), least squares: the exponent of the power law that
// fits the points best. Tiempos at or below 0 are taken as a nanosecond.
double Exponente(const std::vector<int>& tamanos, const std::vector<double>& tiempos);

// Whether the exponent fitted to the times passes kExponenteMaximo.
bool Crece_De_Mas(const std::vector<int>& tamanos, const std::vector<double>& tiempos);

// Rounds measured again, at every size, before an operation is judged past a bound: one busy
// moment of the machine at the largest size's best round passed the bound alone. Work that really
// grows faster than the rows still fails, since more rounds lower its times at every size alike.
constexpr int kRondasConfirmacion = 3;

// Prints "remedido <que> <operacion> <antes> <despues> (<rondas> rondas más)": the figure of the
// first rounds and that of all of them, so that a gate passed only on its confirming rounds shows.
void Informa_Remedido(const QString& que, const QString& operacion, double antes, double despues, int rondas);

// Judges the growth of one operation whose rounds can be repeated: when its best times fit past
// the bound, `ronda` measures it once more at every size, kRondasConfirmacion times, each size a
// whole pass apart (it stores its times into the vector it is given, one per size), and the best
// per size over all rounds is judged and kept in tiempos. False as well when a round fails.
bool Juzga_Crecimiento_Confirmado(const QString& que, const QString& operacion, const std::vector<int>& tamanos,
                                  std::vector<double>* tiempos,
                                  const std::function<bool(std::vector<double>*)>& ronda);

// Prints "crecimiento <que> <operacion> <exponente>" (blanks inside the names become "_") and
// returns whether the exponent is within kExponenteMaximo; a failure is also told on stderr.
bool Juzga_Crecimiento(const QString& que, const QString& operacion, const std::vector<int>& tamanos,
                       const std::vector<double>& tiempos);

}  // namespace zqv::banco
