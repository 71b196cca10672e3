// Where to follow Dovan and its maker: the website, Dovan's own account, and the maker's profiles.
#pragma once

#include <QWidget>

namespace dovan {

class DovanFollowUsView : public QWidget {
    Q_OBJECT

public:
    DovanFollowUsView();
};

} // namespace dovan
