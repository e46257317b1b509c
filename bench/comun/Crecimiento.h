#pragma once
// What every timing program shares: processor time, and how growth is judged. A ratio of two
// sizes against a fixed bound was noise on a busy machine; the exponent fitted over three or more
// sizes, each at least four times the one before, on the processor time of the best of several
// rounds, is not: linear work fits 1.0, work that grows with the square of the rows 2.0.
#include <QString>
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

// Prints "crecimiento <que> <operacion> <exponente>" (blanks inside the names become "_") and
// returns whether the exponent is within kExponenteMaximo; a failure is also told on stderr.
bool Juzga_Crecimiento(const QString& que, const QString& operacion, const std::vector<int>& tamanos,
                       const std::vector<double>& tiempos);

}  // namespace zqv::banco
