/*
 * Checks each function button against angles in different quarters: every data row picks sine,
 * cosine or tangent with an angle, the test chooses that button, types the angle and waits until
 * the drawing area shows that function's construction at that angle, including tangent at 90 and
 * 270.
 */
#include "journey.h"

#include <QTest>

using namespace Layout;
using Screenshot::Function;

// The three function buttons, each at angles in different quarters.
class FunctionJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private slots:
    void functionPicture_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("angle");
        const struct {
            Function function;
            int angle;
        } rows[] = {
            {Function::Sine, 30},      {Function::Cosine, 30},   {Function::Cosine, 120},
            {Function::Cosine, -150},  {Function::Tangent, 30},  {Function::Tangent, 135},
            {Function::Tangent, 90},   {Function::Tangent, -60}, {Function::Tangent, 270},
            {Function::Sine, 225},
        };
        for (const auto &row : rows) {
            // Each row is named from the function and the angle, such as the name of Sine followed
            // by 30, and stores the function as an int because that is the column's type; the test
            // casts it back to Function.
            QTest::addRow("%s %d", qPrintable(Screenshot::name(row.function)), row.angle)
                << int(row.function) << row.angle;
        }
    }

    void functionPicture()
    {
        QFETCH(int, function);
        QFETCH(int, angle);
        choose(Function(function));
        typeAngle(angle);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function(function), angle)));
    }
};

E2E_JOURNEY("functions", FunctionJourney);

#include "functions.moc"
