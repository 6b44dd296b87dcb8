#pragma once

#include <QtGlobal>

// What the radio last reported. Written only by the reply parser; a field
// keeps its value until a reply overwrites it.
struct RadioSnapshot
{
    qint64 aVfoQrg = 0; // Hz
    qint64 bVfoQrg = 0; // Hz
    qint64 aMode = 0;   // mode index; 0 before any reply, not -1
    qint64 bMode = 0;
    bool splitIsOn = false;
    bool kX3isConnected = false;
    // A data mode was reported; its sub-mode comes with the next "DT".
    bool aDataModeIsOn = false;
    bool bDataModeIsOn = false;

    // How many replies of each kind have arrived, whatever their content.
    // A transfer compares them across a wait to tell an answering radio
    // from a silent one.
    quint64 dbReplies = 0;
    quint64 ftReplies = 0;
    quint64 replies = 0;
};
