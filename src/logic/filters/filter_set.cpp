#include "logic/filters/filter_set.h"

#include <algorithm>

const std::array<FilterDef, kFilterCount> kFilters{{
    {"CheckBox41", "Thousand ", "LMDEdit1", "BitBtn1", "Thousand Numbers: Format error!", false},
    {"CheckBox42", "Hundred", "LMDEdit2", "BitBtn2", "Hundred Numbers: Format error!", false},
    {"CheckBox43", "Ten", "LMDEdit3", "BitBtn3", "Ten Numbers: Format error!", false},
    {"CheckBox44", "Units", "LMDEdit4", "BitBtn4", "Units Numberrs: Format error!", false},
    {"CheckBox45", "Small Number Count", "LMDEdit5", "BitBtn5", "Small Number Count: Format error!",
     false},
    {"CheckBox46", "Big Number Count", "LMDEdit6", "BitBtn6", "Big Number Count: Format error!",
     false},
    {"CheckBox47", "Max Number", "LMDEdit7", "BitBtn7", "Max Numbers: Format error!", false},
    {"CheckBox48", "Min Number", "LMDEdit8", "BitBtn8", "Min Numbers: Format error!", false},
    {"CheckBox49", "Number Sum", "LMDEdit9", "BitBtn9", "Numbers Sum: Format error!", false},
    {"CheckBox50", "Small Number Sum", "LMDEdit10", "BitBtn10", "Small Numbers Sum: Format error!",
     false},
    {"CheckBox51", "Big Number Sum", "LMDEdit11", "BitBtn11", "Big Numbers Sum: Format error!",
     false},
    {"CheckBox52", "Odd Number Count", "LMDEdit12", "BitBtn12", "Odd Numbers Count: Format error!",
     false},
    {"CheckBox53", "Even Number Count", "LMDEdit13", "BitBtn13",
     "Even Numbers Count: Format error!", false},
    {"CheckBox54", "Different Num Count", "LMDEdit14", "BitBtn14",
     "Different Num Count: Format error!", false},
    {"CheckBox55", "AC Value", "LMDEdit15", "BitBtn15", "AC Value: Format error!", true},
    {"CheckBox56", "Delete Drawings:", "", "", "", true},
}};

std::string TooManyValuesMessage(const FilterDef& filter) {
    static_assert(kMaxRangeValues == 1000000, "the message states the limit");
    const std::string message = filter.message;
    return message.substr(0, message.find(": ")) + ": a range may hold at most 1,000,000 values";
}

long long FilterMeasure(int index, Digits d, int digitCount) {
    switch (index) {
    case 0:
        return Thousand(d);
    case 1:
        return Hundred(d, digitCount);
    case 2:
        return Ten(d, digitCount);
    case 3:
        return Units(d, digitCount);
    case 4:
        return SmallNumberCount(d);
    case 5:
        return BigNumberCount(d);
    case 6:
        return MaxNumber(d);
    case 7:
        return MinNumber(d);
    case 8:
        return NumberSum(d);
    case 9:
        return SmallNumberSum(d);
    case 10:
        return BigNumberSum(d);
    case 11:
        return OddNumberCount(d);
    case 12:
        return EvenNumberCount(d);
    case 13:
        return DifferentNumCount(d);
    default:
        return ACValue(d);
    }
}

int FilterSet::checkedCount() const {
    return int(std::count(checked.begin(), checked.end(), true));
}
